#pragma once
// HintGhost: a translucent copy of the hero (its child `look`, built by the scene) that shows the
// level's known solution from the start cell, on the replay rule's beat: each move takes
// `moveSeconds`, and each stop waits its own seconds before its roll, as the solution's waits
// do. It has no collider and no rigidbody, so it takes no star, presses no button and scores
// nothing; the real hero stays where it is. Where a stop lies on a button, the rings that link
// that button to what it drives pop as the ghost arrives, to show what the press would do.
// Game time: it stands still while the game is paused.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"

namespace quibbo {

class HintGhost : public qb::Behaviour<HintGhost> {
  public:
    struct Stop {
        glm::vec3 position{0.f};                      // where this move ends
        float waitBefore = 0.f;                       // seconds of waiting before it starts
        std::vector<qb::Ref<qb::GameObject>> pulses;  // pop on arrival
    };
    qb::Ref<qb::GameObject> look;  // shown only while a hint plays
    glm::vec3 start{0.f};          // the hero's start
    std::vector<Stop> route;       // set by the scene from the level's solution
    float moveSeconds = 0.45f;
    float rollSeconds = 0.3f;   // of the glide from one cell to the next, within moveSeconds
    float lingerSeconds = 1.f;  // it stays on the cake this long, then hides
    float pulseScale = 1.4f;    // a popping ring's size at the arrival, settling over pulseSeconds
    float pulseSeconds = 0.4f;

    // The ghost of the level on show (the last one enabled); null once its scene is gone.
    static inline qb::Ref<HintGhost> current;

    // From the start again, shown; a hint already playing starts over.
    void play();
    bool playing() const { return isRunning(walk_); }
    // What the pause panel's Hint button does: plays the current ghost, if there is one.
    static void playCurrent();

    void awake() override;
    void onEnable() override;

  private:
    qb::Routine walk();
    qb::RoutineHandle walk_;
};

}  // namespace quibbo
