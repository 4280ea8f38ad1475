/*
 * Turns the first touch's movement into swipes and holds one for later. Each read measures travel
 * from the caller's start point, which moves up whenever a swipe is recognised. The kept swipe is
 * separate state: read never touches it, so callers pass swipes to hold and collect them with
 * takeHeld.
 */
#include "engine/input/swipe.h"

#include <cmath>

#include "engine/input/input.h"

namespace qb {

SwipeDirection classifySwipe(glm::vec2 start, glm::vec2 current, float threshold) {
    const float dx = current.x - start.x;
    const float dy = current.y - start.y;
    const float ax = std::fabs(dx);
    const float ay = std::fabs(dy);
    if (ay > threshold && ay > ax) return dy > 0 ? SwipeDirection::Up : SwipeDirection::Down;
    if (ax > threshold && ax > ay) return dx > 0 ? SwipeDirection::Right : SwipeDirection::Left;
    return SwipeDirection::None;
}

SwipeDirection SwipeReader::read(const Input& input, glm::vec2& start, glm::vec2& current,
                                 float threshold, bool readMoves, bool busy) {
    if (input.touchCount() == 0) return SwipeDirection::None;
    const Touch& touch = input.getTouch(0);
    if (touch.phase == TouchPhase::Began) {
        start = current = touch.position;
        touchLast_ = SwipeDirection::None;
        return SwipeDirection::None;
    }
    if (touch.phase != TouchPhase::Moved || !readMoves) return SwipeDirection::None;
    current = touch.position;
    const SwipeDirection swipe = classifySwipe(start, current, threshold);
    if (swipe == SwipeDirection::None) return swipe;
    // With a threshold of 50, a drag read at 60 and then 120 pixels gives two swipes.
    start = current;
    // While busy, Right after Right is swallowed, but Up after Right is returned and becomes the
    // new last direction.
    const bool goesOn = busy && swipe == touchLast_;
    touchLast_ = swipe;
    return goesOn ? SwipeDirection::None : swipe;
}

void SwipeReader::hold(SwipeDirection swipe, double now) {
    if (swipe == SwipeDirection::None) return;
    held_ = swipe;
    heldAt_ = now;
}

SwipeDirection SwipeReader::takeHeld(double now) {
    const SwipeDirection kept = held_;
    held_ = SwipeDirection::None;
    // An age of exactly 0.5 seconds still passes.
    return now - heldAt_ <= kMaxHeldAge ? kept : SwipeDirection::None;
}

}  // namespace qb
