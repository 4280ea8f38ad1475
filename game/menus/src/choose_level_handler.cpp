// ChooseLevelHandler: scene loading, then the paged level-selection display.
#include "game/menus/choose_level_handler.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/scene_fade.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

namespace {
constexpr float kLoadedProgress = 0.9f;  // a background load reports 0.9 once it is ready

void setActive(const qb::Ref<qb::GameObject>& object, bool active) {
    if (object) object->setActive(active);
}
}  // namespace

void ChooseLevelHandler::awake() {
    // The first handler to wake keeps the shared pointer; a later one leaves it alone while it is
    // set.
    if (!chooseinstance) chooseinstance = this;
}

// ---- loading

void ChooseLevelHandler::loadLevel(int levelnum) {
    // The wait in delayLoadLevel runs on game time, so a time scale left at 0 would keep it from
    // ever ending.
    engine().time().timeScale = 1.f;
    startRoutine(delayLoadLevel(levelnum));
}

qb::Routine ChooseLevelHandler::delayLoadLevel(int levelnum) {
    // Announced before the wait and with the same length, so the announced second is over when
    // loading begins.
    qb::announceSceneLoad(engine(), 1.f);
    co_await qb::waitSeconds(1.0);
    setActive(ProgressPanel, true);
    // Set before the load is started, so the level number is in place whenever the new scene comes
    // up.
    GameManager::levelToPlay = levelnum;
    startRoutine(loadSceneAsync(levelSceneName(levelnum)));
}

qb::Routine ChooseLevelHandler::loadSceneAsync(std::string name) {
    // Polled once a frame until the load is done. Dividing by kLoadedProgress stretches the
    // reported range over the whole bar: 0.45 shows as 0.5 and 0.9 as full.
    const std::shared_ptr<qb::SceneLoad> load = engine().loadSceneAsync(name);
    while (!load->isDone) {
        if (progressBar)
            progressBar->setValue(std::clamp(load->progress / kLoadedProgress, 0.f, 1.f));
        co_await qb::nextFrame();
    }
}

void ChooseLevelHandler::loadEndlessRunner() {
    // No announcement or wait here: StartSceneManager has done both before it calls this.
    setActive(ProgressPanel, true);
    startRoutine(loadSceneAsync(scenes::kEndlessRunner));
}

void ChooseLevelHandler::backtoStart() {
    startRoutine(delayBackToStart());
}

qb::Routine ChooseLevelHandler::delayBackToStart() {
    qb::announceSceneLoad(engine(), 1.f);
    co_await qb::waitSeconds(1.0);
    engine().loadScene(scenes::kStart);
}

// ---- pages

void ChooseLevelHandler::start() {
    lastPlayedLevel = readCurrentLevel(qb::prefs(), 0);
    if (Enabled) return;
    // The page that holds the furthest level the player can play: level 10 is on the first
    // page, and a stored number past the last level (or none) means the last level (or 1).
    const int playable = std::clamp(lastPlayedLevel, 1, kLastLevel);
    const int pages = static_cast<int>(levelHolders.size());
    // Levels count from 1 and pages from 0, hence the minus 1: with ten levels a page, level 10
    // gives 9 / 10 = 0 and level 11 gives 1. The inner max keeps the upper bound at 0 when there
    // are no pages, as clamp needs bounds in order.
    levelHolderIDX = std::clamp((playable - 1) / kLevelsPerPage, 0, std::max(0, pages - 1));
    navigateInLeveles(levelHolderIDX);
}

void ChooseLevelHandler::goForward_BackwordInLevels(int moveDirection) {
    if (moveDirection == -1 && levelHolderIDX >= 1)
        levelHolderIDX -= 1;
    else if (moveDirection == 1 && levelHolderIDX <= kLastPage - 1)
        levelHolderIDX += 1;
    // Runs even when the index did not move, which only shows the same page again.
    navigateInLeveles(levelHolderIDX);
}

void ChooseLevelHandler::navigateInLeveles(int idx) {
    const int pages = static_cast<int>(levelHolders.size());
    // All pages and dots are hidden first, so that just the chosen one is left showing, whichever
    // was shown before.
    for (int i = 0; i < pages; ++i) {
        setActive(levelHolders[i], false);
        if (i < static_cast<int>(dots.size())) setActive(dots[i], false);
    }
    if (idx >= 0 && idx < pages) setActive(levelHolders[idx], true);
    if (idx >= 0 && idx < static_cast<int>(dots.size())) setActive(dots[idx], true);
    if (idx == 0) {
        setActive(previousBTN, false);
    } else if (idx == pages - 1) {
        setActive(nextBTN, false);
    } else {
        setActive(previousBTN, true);
        setActive(nextBTN, true);
    }
}

}  // namespace quibbo
