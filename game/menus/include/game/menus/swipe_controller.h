#pragma once
// SwipeController: reads horizontal swipes on the level-selection screen and turns pages on
// the ChooseLevelHandler of its own object. Every frame it looks at the first touch: the
// swipe reader (qb::SwipeReader, SWIPE_THRESHOLD pixels) runs on each moving frame, a
// finger moving left marks a turn forward and one moving right a turn back, and the page
// turns when the finger lifts: one page at most per touch, never past pages 0 and 5. Swipes
// count only while a page of the handler is shown.
//
// With isedLevelName "EndlessRunner" it is in runner mode and never turns pages: "right",
// "left" and "up" set the runner hero's swipeDirection to 1, -1 and 10, and so do the arrow
// keys right, left and up pressed in a window. One made while the hero hops is kept too (the
// last one only) and set again once the hop is over, when no older than
// qb::SwipeReader::kMaxHeldAge, so that a finger lifted mid-hop does not lose it; the rest of
// the flick that started a hop is not a new swipe.

#include <string>

#include <glm/vec2.hpp>

#include "engine/core/component.h"
#include "engine/input/swipe.h"

namespace quibbo {

class SwipeController : public qb::Behaviour<SwipeController> {
  public:
    glm::vec2 fingerDown{0.f};  // latest touch position while the finger moves, pixels
    glm::vec2 fingerUp{0.f};    // where the current swipe started
    bool detectSwipeOnlyAfterRelease = false;  // set: no swipe is ever recognised
    float SWIPE_THRESHOLD = 20.f;
    std::string isedLevelName;
    bool right = false;  // pending turn forward
    bool left = false;   // pending turn back

    void update() override;

  private:
    void act(qb::SwipeDirection swipe);
    bool pagesShown();
    void steer(qb::SwipeDirection swipe);
    bool heroHops();
    void playHeldSwipe();
    void steerByKeys();
    void turnPage();

    qb::SwipeReader reader_;
};

}  // namespace quibbo
