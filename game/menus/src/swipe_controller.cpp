/*
 * Turns touches and arrow keys into page turns on the selection screen or into commands for the
 * runner's hero. Each frame the reader yields at most one direction, which act sends to steer in
 * runner mode or keeps as a left or right mark otherwise. The marks wait until the touch ends,
 * when turnPage uses and clears them. A swipe made during a hop is also held in the reader, and
 * playHeldSwipe hands it to steer once the hero's lockVar is true again.
 */
#include "game/menus/swipe_controller.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "game/menus/choose_level_handler.h"
#include "game/progress/saved_state.h"
#include "game/runner_track/runner_quibbo.h"

namespace quibbo {

void SwipeController::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input) return;
    if (isedLevelName == scenes::kEndlessRunner) {
        // Keys, then the held swipe, then the new swipe: each writes the same swipeDirection, so
        // the last one wins when several fall in one frame.
        steerByKeys();
        playHeldSwipe();
    }
    // Read before the phase test below, so a swipe recognised on the frame the finger lifts still
    // counts for turnPage.
    act(reader_.read(*input, fingerUp, fingerDown, SWIPE_THRESHOLD, !detectSwipeOnlyAfterRelease,
                     heroHops()));
    if (input->touchCount() == 0) return;
    const qb::TouchPhase phase = input->getTouch(0).phase;
    if (phase == qb::TouchPhase::Ended || phase == qb::TouchPhase::Cancelled) turnPage();
}

void SwipeController::act(qb::SwipeDirection swipe) {
    if (swipe == qb::SwipeDirection::None) return;
    if (isedLevelName == scenes::kEndlessRunner) {
        steer(swipe);
        return;
    }
    // The swipe is dropped here rather than in turnPage, so one made while the pages are hidden
    // leaves no mark.
    if (!pagesShown()) return;
    if (swipe == qb::SwipeDirection::Right)
        left = true;
    else if (swipe == qb::SwipeDirection::Left)
        right = true;
}

// Swipes elsewhere on the start scene (a volume slider's drag) must not turn hidden pages.
bool SwipeController::pagesShown() {
    const auto* handler = getComponent<ChooseLevelHandler>();
    if (!handler) return false;
    // Tests the whole hierarchy, since a page can be active itself while the panel above it is
    // hidden. One visible page is enough.
    for (const auto& page : handler->levelHolders)
        if (page && page->activeInHierarchy()) return true;
    return false;
}

void SwipeController::steer(qb::SwipeDirection swipe) {
    auto* hero = engine().findObjectOfType<RunnerQuibbo>();
    // The hero is looked up on each call, so none is kept across scene changes; without a hero the
    // swipe is dropped.
    if (!hero) return;
    // Mid-hop, the command would go with the finger; kept here, it waits for the hop's end.
    if (!hero->lockVar) reader_.hold(swipe, engine().time().time);
    // Down has no branch and leaves swipeDirection as it was.
    if (swipe == qb::SwipeDirection::Right)
        hero->swipeDirection = 1;
    else if (swipe == qb::SwipeDirection::Left)
        hero->swipeDirection = -1;
    else if (swipe == qb::SwipeDirection::Up)
        hero->swipeDirection = 10;
}

bool SwipeController::heroHops() {
    // Outside runner mode this answers at once, without searching the scene for a hero.
    if (isedLevelName != scenes::kEndlessRunner) return false;
    const auto* hero = engine().findObjectOfType<RunnerQuibbo>();
    return hero && !hero->lockVar;
}

void SwipeController::playHeldSwipe() {
    const auto* hero = engine().findObjectOfType<RunnerQuibbo>();
    // Taken only when no hop is under way; otherwise steer would put the swipe straight back with
    // a new time and it would never grow too old. With nothing held, None matches no branch in
    // steer.
    if (hero && hero->lockVar) steer(reader_.takeHeld(engine().time().time));
}

void SwipeController::steerByKeys() {
    // Dereferenced without a test because update has already returned when there is no input
    // system.
    const qb::Input& input = *engine().findSystem<qb::Input>();
    // One key counts per frame: Right goes before Left, and Left before Up.
    if (input.getKeyDown(qb::Key::Right))
        steer(qb::SwipeDirection::Right);
    else if (input.getKeyDown(qb::Key::Left))
        steer(qb::SwipeDirection::Left);
    else if (input.getKeyDown(qb::Key::Up))
        steer(qb::SwipeDirection::Up);
}

// Both marks end with their touch: a drag that went both ways turns one page, and nothing is
// left over to turn a page at the next tap.
void SwipeController::turnPage() {
    auto* handler = getComponent<ChooseLevelHandler>();
    // Forward wins when both marks are set. On the last page the index stays, so 5 remains 5 and
    // the same page is shown again.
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
