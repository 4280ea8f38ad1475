/*
 * Moves the tutorial's hero by swipes of the first touch and records the swipe the current step
 * asks for. update() measures the drag and hands a recognised swipe to act(), which moves the hero
 * whatever the step. The flags set there are what TutorialManager::CheckPlayerMovement() reads at
 * the next press.
 */
#include "game/menus/tutorial_quibbo_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/level/quibbo.h"
#include "game/level/swipe.h"
#include "game/menus/tutorial_manager.h"

namespace quibbo {

void TutorialQuibboController::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input || input->touchCount() == 0) return;
    const qb::Touch& touch = input->getTouch(0);
    // A touch begun mid-roll is measured from where it began, not from the last swipe.
    if (touch.phase == qb::TouchPhase::Began) {
        fingerUp = fingerDown = touch.position;
    } else if (!(quibbo && quibbo->rolling) && touch.phase == qb::TouchPhase::Moved &&
               !detectSwipeOnlyAfterRelease) {
        fingerDown = touch.position;
        const std::string_view swipe = classifySwipe(fingerUp, fingerDown, SWIPE_THRESHOLD);
        if (swipe.empty()) return;
        // The rest of the drag counts from here, so it can give another swipe without lifting the
        // finger.
        fingerUp = fingerDown;
        act(swipe);
    }
}

void TutorialQuibboController::act(std::string_view swipe) {
    // -1 matches no step, so without a manager the hero still moves but no flag is set.
    const int step = tutorialManager ? tutorialManager->instructionNumber : -1;
    if (swipe == "up") {
        if (quibbo) quibbo->moveUp();
        if (step == 3) moveForward = true;
    } else if (swipe == "down") {
        if (quibbo) quibbo->moveDown();
        if (step == 4) moveBackword = true;
    } else if (swipe == "right") {
        if (quibbo) quibbo->moveRight();
        if (step == 1) moveRight = true;
    } else if (swipe == "left") {
        if (quibbo) quibbo->moveLeft();
        if (step == 2) moveLeft = true;
    }
}

}  // namespace quibbo
