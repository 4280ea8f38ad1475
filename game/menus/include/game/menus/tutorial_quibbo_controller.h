#pragma once
// TutorialQuibboController: reads the tutorial's swipes (qb::SwipeReader on fingerUp
// and fingerDown, threshold SWIPE_THRESHOLD pixels), hands every one of them to the hero
// (Quibbo::takeSwipe: a swipe made while it rolls waits for the roll's end) and records the
// swipe that the current step asks for when it is made: right at step 1, left at 2, up at 3,
// down at 4. Flags are never cleared.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/input/swipe.h"

namespace quibbo {

class Quibbo;
class TutorialManager;

class TutorialQuibboController : public qb::Behaviour<TutorialQuibboController> {
  public:
    qb::Ref<Quibbo> quibbo;
    qb::Ref<TutorialManager> tutorialManager;
    glm::vec2 fingerDown{0.f};
    glm::vec2 fingerUp{0.f};
    bool detectSwipeOnlyAfterRelease = false;
    float SWIPE_THRESHOLD = 20.f;
    bool moveRight = false;
    bool moveLeft = false;
    bool moveForward = false;
    bool moveBackword = false;
    glm::vec3 lastMousePos{0.f};

    // Every frame rather than every physics step: a touch's first frame shows its start
    // point once, and a frame without a physics step would lose it.
    void update() override;

  private:
    void act(qb::SwipeDirection swipe);

    qb::SwipeReader reader_;  // reads only: the hero keeps a swipe made mid-roll
};

}  // namespace quibbo
