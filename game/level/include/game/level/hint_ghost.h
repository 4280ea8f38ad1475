#pragma once
// HintGhost: a translucent copy of the hero (its child `look`, built by the scene) that shows the
// level's known solution from the start cell, on the replay rule's beat: each move takes
// `moveSeconds`, and each stop waits its own seconds before its roll, as the solution's waits
// do. It has no collider and no rigidbody, so it takes no star, presses no button and scores
// nothing; the real hero stays where it is. Where a stop lies on a button, the rings that link
// that button to what it drives pop as the ghost arrives, to show what the press would do.
//
// It keeps in step with the kettles, whisks and ants, so that a hero copying its rolls meets them
// as a replay from a fresh load does. A stop that names props in `inStepWith` (the scene puts
// them on the last safe cell before the moves those props strike) is held until each of them is
// where it was at that stop's `freshSeconds`: the ghost notes their phases at that moment of the
// level, whether or not a hint plays, and from there on keeps the replay's beat.
// Game time: it stands still while the game is paused.

#include <cstddef>
#include <functional>
#include <optional>
#include <vector>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "game/level/timed_phase.h"

namespace quibbo {

class HintGhost : public qb::Behaviour<HintGhost> {
  public:
    struct Stop {
        glm::vec3 position{0.f};  // where this move ends
        float waitBefore = 0.f;   // seconds of waiting before it starts
        // When a replay from a fresh load begins that waiting: seconds since the level object
        // was switched on.
        double freshSeconds = 0.0;
        std::vector<std::size_t> inStepWith;          // indices in `timedProps`
        std::vector<qb::Ref<qb::GameObject>> pulses;  // pop on arrival
    };
    qb::Ref<qb::GameObject> look;  // shown only while a hint plays
    glm::vec3 start{0.f};          // the hero's start
    std::vector<Stop> route;       // set by the scene from the level's solution
    // The level's timed props, each read for its phase; set by the scene.
    std::vector<std::function<TimedPhase()>> timedProps;
    // It stands on the start this long after a press before anything else: the pause panel is
    // gone and the hero listens again by then.
    float readySeconds = 0.5f;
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
    // Rolls begun since the last play(): a player copying the ghost swipes as this grows.
    int movesStarted() const { return movesStarted_; }
    // What the pause panel's Hint button does: plays the current ghost, if there is one.
    static void playCurrent();

    void awake() override;
    void onEnable() override;
    void update() override;

  private:
    struct Snapshot {
        double seconds = 0.0;  // of the level's clock
        std::vector<TimedPhase> phases;
    };

    double levelSeconds() const;
    bool reached(double levelTime) const;  // by the replay's rounding, to the nearest frame
    bool inStepAt(std::size_t stop) const;
    TimedPhase phaseOf(std::size_t prop) const;
    void pulse(const Stop& stop);
    qb::Routine walk();

    qb::RoutineHandle walk_;
    std::optional<double> switchedOnAt_;
    std::vector<std::optional<Snapshot>> snapshots_;  // one per stop
    int movesStarted_ = 0;
};

}  // namespace quibbo
