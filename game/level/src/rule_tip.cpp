/*
 * Shows a level's tip once, while that level has no stored stars, and hides it after a delay or at
 * a pause, whichever comes first.
 */
#include "game/level/rule_tip.h"

#include "engine/prefs/prefs_system.h"
#include "game/level/game_manager.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/saved_state.h"

namespace quibbo {

void RuleTip::start() {
    if (!tip) return;
    qb::Prefs& store = qb::prefs();
    const bool firstTime = GameManager::levelToPlay == level &&
                           store.getInt(keys::levelCollectedStars(level)) == 0 &&
                           store.getInt(keys::levelTipSeen(level)) == 0;
    tip->setActive(firstTime);
    if (!firstTime) return;
    // Marked on showing, not on hiding, so a tip cut short still counts as seen.
    store.setInt(keys::levelTipSeen(level), 1);
    startRoutine(hideLater());
}

// Hiding is final: a resume does not bring the tip back.
void RuleTip::update() {
    const ScoreLevelUIManager* hud = ScoreLevelUIManager::instance.get();
    if (tip && tip->activeSelf() && hud && hud->pauseFlag) tip->setActive(false);
}

qb::Routine RuleTip::hideLater() {
    co_await qb::waitSeconds(showSeconds);
    if (tip) tip->setActive(false);
}

}  // namespace quibbo
