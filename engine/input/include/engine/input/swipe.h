#pragma once
// Swipes of the first touch: the rule that tells a direction from two points, and the reader
// that every swiping component keeps, which reads each frame into the component's own two
// points and keeps the one swipe made while the component's hero cannot answer it yet.
// Screen pixels, y up.

#include <glm/vec2.hpp>

namespace qb {

class Input;

enum class SwipeDirection { None, Up, Down, Left, Right };

// The travel from `start` to `current`: Up or Down when the vertical travel is above
// `threshold` and above the horizontal travel, else Right or Left when the horizontal travel is
// above both, else None (too short, or exactly diagonal). Comparisons are strict.
SwipeDirection classifySwipe(glm::vec2 start, glm::vec2 current, float threshold);

class SwipeReader {
  public:
    // A kept swipe older than this when its hero can answer it is dropped: the player has
    // moved on from it.
    static constexpr double kMaxHeldAge = 0.5;

    // Reads this frame's first touch into the caller's points (its public fields, which scenes
    // and tests may set; the reader keeps no copy). A touch that begins makes its position both
    // `start` and `current`, whatever `readMoves` says. On a moving frame, when `readMoves`,
    // `current` follows the finger and the travel from `start` is classified; a recognised
    // swipe moves `start` to `current`, so one long drag gives a swipe per threshold of travel.
    // While `busy` (the hero still answers an earlier swipe), a swipe the same way as the same
    // touch's last one is that gesture going on, not a new one: its travel is used up and None
    // given, so that one quick flick makes one move. None without a touch, on the other phases
    // and for a move not read.
    SwipeDirection read(const Input& input, glm::vec2& start, glm::vec2& current, float threshold,
                        bool readMoves, bool busy = false);

    // Keeps `swipe`, made at `now` (seconds of the caller's clock), in place of any kept one:
    // the last one made is what the player means, and it is one swipe, not a queue. None keeps
    // nothing new.
    void hold(SwipeDirection swipe, double now);
    // The kept swipe when no older than kMaxHeldAge at `now` (else None); nothing is kept
    // afterwards either way.
    SwipeDirection takeHeld(double now);
    void dropHeld() { held_ = SwipeDirection::None; }

  private:
    SwipeDirection touchLast_ = SwipeDirection::None;  // the current touch's last swipe
    SwipeDirection held_ = SwipeDirection::None;
    double heldAt_ = 0.0;
};

}  // namespace qb
