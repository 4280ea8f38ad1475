#pragma once
// Finale: the game's end, shown in place of a next level once the last one is done. Each time
// its object becomes active it counts the stars earned over every level (the best of each, as
// stored) up from 0 in `starsText`, "N / 150", over countSeconds of real time (a skip from the
// lose panel arrives with the game stopped), then bursts `sparkles`, plays `fanfare` and shows
// `homeButton`, the way on. Each of them may be absent.

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace quibbo {

class Finale : public qb::Behaviour<Finale> {
  public:
    qb::Ref<qb::Text> starsText;
    qb::Ref<qb::GameObject> homeButton;  // hidden until the count is done
    qb::Ref<qb::ParticleSystem> sparkles;
    qb::Ref<qb::AudioSource> fanfare;
    float countSeconds = 1.5f;

    // The stars stored for levels 1 to the last, and the most there are.
    static int starsEarned();
    static int starsThereAre();

    void onEnable() override;

  private:
    qb::Routine countUp();
    void show(int stars);
};

}  // namespace quibbo
