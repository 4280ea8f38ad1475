#include "game/menus/swipe_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/level/swipe.h"
#include "game/menus/choose_level_handler.h"
#include "game/progress/saved_state.h"
#include "game/runner_track/runner_quibbo.h"

namespace quibbo {

void SwipeController::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input) return;
    if (isedLevelName == scenes::kEndlessRunner) steerByKeys();
    if (input->touchCount() == 0) return;
    const qb::Touch& touch = input->getTouch(0);
    switch (touch.phase) {
        case qb::TouchPhase::Began:
            fingerUp = fingerDown = touch.position;
            break;
        case qb::TouchPhase::Moved:
            if (detectSwipeOnlyAfterRelease) break;
            fingerDown = touch.position;
            if (const std::string_view swipe = classifySwipe(fingerUp, fingerDown, SWIPE_THRESHOLD);
                !swipe.empty()) {
                fingerUp = fingerDown;
                act(swipe);
            }
            break;
        case qb::TouchPhase::Ended:
        case qb::TouchPhase::Cancelled:
            turnPage();
            break;
        case qb::TouchPhase::Stationary:
            break;
    }
}

void SwipeController::act(std::string_view swipe) {
    if (isedLevelName == scenes::kEndlessRunner) {
        steer(swipe);
        return;
    }
    if (!pagesShown()) return;
    if (swipe == "right")
        left = true;
    else if (swipe == "left")
        right = true;
}

// Swipes elsewhere on the start scene (a volume slider's drag) must not turn hidden pages.
bool SwipeController::pagesShown() {
    const auto* handler = getComponent<ChooseLevelHandler>();
    if (!handler) return false;
    for (const auto& page : handler->levelHolders)
        if (page && page->activeInHierarchy()) return true;
    return false;
}

void SwipeController::steer(std::string_view swipe) {
    auto* hero = engine().findObjectOfType<RunnerQuibbo>();
    if (!hero) return;
    if (swipe == "right")
        hero->swipeDirection = 1;
    else if (swipe == "left")
        hero->swipeDirection = -1;
    else if (swipe == "up")
        hero->swipeDirection = 10;
}

void SwipeController::steerByKeys() {
    const qb::Input& input = *engine().findSystem<qb::Input>();
    if (input.getKeyDown(qb::Key::Right))
        steer("right");
    else if (input.getKeyDown(qb::Key::Left))
        steer("left");
    else if (input.getKeyDown(qb::Key::Up))
        steer("up");
}

// Both marks end with their touch: a drag that went both ways turns one page, and nothing is
// left over to turn a page at the next tap.
void SwipeController::turnPage() {
    auto* handler = getComponent<ChooseLevelHandler>();
    if (handler && right) {
        if (handler->levelHolderIDX <= ChooseLevelHandler::kLastPage - 1) ++handler->levelHolderIDX;
        handler->navigateInLeveles(handler->levelHolderIDX);
    } else if (handler && left) {
        if (handler->levelHolderIDX >= 1) --handler->levelHolderIDX;
        handler->navigateInLeveles(handler->levelHolderIDX);
    }
    right = false;
    left = false;
}

}  // namespace quibbo
