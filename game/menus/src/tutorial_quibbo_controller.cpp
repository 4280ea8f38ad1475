/*
 * Reads one swipe a frame, hands it to the hero and notes whether it was the one the current
 * tutorial step asks for. TutorialManager polls those notes before it lets a tap move on, while
 * this class reads the manager's step number.
 */
#include "game/menus/tutorial_quibbo_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/level/quibbo.h"
#include "game/menus/tutorial_manager.h"

namespace quibbo {

void TutorialQuibboController::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input) return;
    // Read mid-roll too: the hero keeps a swipe made then for the roll's end.
    act(reader_.read(*input, fingerUp, fingerDown, SWIPE_THRESHOLD, !detectSwipeOnlyAfterRelease,
                     quibbo && quibbo->rolling));
}

void TutorialQuibboController::act(qb::SwipeDirection swipe) {
    if (swipe == qb::SwipeDirection::None) return;
    if (quibbo) quibbo->takeSwipe(swipe);
    // Without a manager the step is -1, which matches no lesson. A swipe that does not fit the
    // step still reaches the hero but raises no flag: Left during step 1 leaves moveLeft false.
    const int step = tutorialManager ? tutorialManager->instructionNumber : -1;
    if (swipe == qb::SwipeDirection::Right && step == 1) moveRight = true;
    if (swipe == qb::SwipeDirection::Left && step == 2) moveLeft = true;
    if (swipe == qb::SwipeDirection::Up && step == 3) moveForward = true;
    if (swipe == qb::SwipeDirection::Down && step == 4) moveBackword = true;
}

}  // namespace quibbo
