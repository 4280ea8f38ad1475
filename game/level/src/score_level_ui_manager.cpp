// ScoreLevelUIManager: set-up, the star bar, pause and resume, popups.
#include "game/level/score_level_ui_manager.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/device/device.h"
#include "engine/prefs/prefs_system.h"
#include "game/level/game_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/services/rewarded_ads.h"

namespace quibbo {

// ---- set-up

void ScoreLevelUIManager::awake() {
    instance = this;
}

void ScoreLevelUIManager::start() {
    // The pause panel is usually hidden at this point, hence the inactive search.
    if (pausePanel) text = pausePanel->getComponentInChildren<qb::Text>(true);
    // The level being played: a replay of level 1 reads 1 whatever is unlocked.
    const int level = GameManager::levelToPlay;
    if (currentLevelTxt) currentLevelTxt->text = std::to_string(level);
    if (nextLevelTxt) {
        nextLevelTxt->text = std::to_string(level + 1);
        // The last level has no next one to promise: its badge stays hidden.
        if (qb::Transform* badge = nextLevelTxt->transform().parent(); badge && level >= kLastLevel)
            badge->gameObject().setActive(false);
    }
    ResetActiveStars();
}

void ScoreLevelUIManager::ResetActiveStars() {
    for (const auto& star : activeStars)
        if (star) star->setActive(false);
}

// ---- the star bar

void ScoreLevelUIManager::update() {
    if (progressBar && progressBar->value() < targetProgress)
        progressBar->setValue(progressBar->value() + fillSpeed * engine().time().deltaTime);
}

void ScoreLevelUIManager::AddToProgressBar() {
    targetProgress += 1.f;
    qb::Prefs& store = qb::prefs();
    addToStoredCount(store, keys::kScore, 2 * static_cast<int>(targetProgress));
    startRoutine(lightNextStar());
}

qb::Routine ScoreLevelUIManager::lightNextStar() {
    co_await qb::waitSeconds(1.0);
    if (index >= static_cast<int>(activeStars.size())) co_return;
    if (activeStars[index]) activeStars[index]->setActive(true);
    if (index < static_cast<int>(particles.size()) && particles[index]) {
        particles[index]->gameObject().setActive(true);
        particles[index]->play();
    }
    index += 1;
}

// ---- pause and resume

void ScoreLevelUIManager::pause() {
    // One pause waits at a time, so that a pause cancelled on the way out is gone for good.
    stopRoutine(pausing_);
    pausing_ = startRoutine(delayPause());
}

qb::Routine ScoreLevelUIManager::delayPause() {
    co_await qb::waitSeconds(delay);
    stopTheGame();
}

void ScoreLevelUIManager::stopTheGame() {
    if (text) text->text = "Level " + std::to_string(GameManager::levelToPlay);
    pauseFlag = true;
    if (pausePanel) pausePanel->setActive(true);
    if (scorePanel) scorePanel->setActive(false);
    engine().time().timeScale = 0.f;
}

void ScoreLevelUIManager::play() {
    engine().time().timeScale = 1.f;
    stopRoutine(resuming_);
    resuming_ = startRoutine(delayPlay());
}

qb::Routine ScoreLevelUIManager::delayPlay() {
    co_await qb::waitSeconds(delay);
    if (pausePanel) pausePanel->setActive(false);
    if (scorePanel) scorePanel->setActive(true);
    pauseFlag = false;
}

// The app is leaving: no frame runs until it is back, so a delayed pause would come only after
// the player had returned to a moving level.
void ScoreLevelUIManager::onApplicationPause(bool paused) {
    const bool pausedAlready =
        pausePanel && pausePanel->activeSelf() && engine().time().timeScale == 0.f;
    if (!paused || !pausePanel || pausedAlready || resultShownOrDecided()) return;
    stopRoutine(pausing_);
    stopRoutine(resuming_);
    stopTheGame();
}

// A pause panel under a result would still be up after Continue or behind Next.
bool ScoreLevelUIManager::resultShownOrDecided() const {
    const GameManager* manager = GameManager::Instance.get();
    if (!manager) return false;
    const auto up = [](const qb::Ref<qb::GameObject>& panel) {
        return panel && panel->activeInHierarchy();
    };
    const bool heroGone = manager->player && !manager->player->activeInHierarchy();
    return up(manager->nexetLevelPanel) || up(manager->youLosePanel) || manager->cakeReached ||
           heroGone;
}

void ScoreLevelUIManager::close() {
    // Written before anything of the shut-down can go wrong.
    qb::prefs().save();
    qb::device().quit();
}

// ---- popups

void ScoreLevelUIManager::closePopup(qb::GameObject& obj) {
    startRoutine(delayClosePopup(qb::Ref<qb::GameObject>(obj)));
}

qb::Routine ScoreLevelUIManager::delayClosePopup(qb::Ref<qb::GameObject> obj) {
    co_await qb::waitSeconds(delay);
    if (obj) obj->setActive(false);
}

void ScoreLevelUIManager::WatchAdForFreeCoins() {
    if (!engine().findObjectOfType<RewardedAds>()) {
        qb::log::error("لم يتم العثور على سكربت RewardedAds في المشهد!");
        return;
    }
    if (freeCoinsOffer) freeCoinsOffer->OnBtnClick();
}

}  // namespace quibbo
