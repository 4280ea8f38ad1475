#pragma once
// Splash: an overlay shown once per run of the app. The first one to start clears playOneTime
// and removes its own object delayTime seconds later; every later one, in any scene, hides
// itself at once.

#include "engine/core/component.h"

namespace quibbo {

class Splash : public qb::Behaviour<Splash> {
  public:
    static inline bool playOneTime = true;
    float delayTime = 1.f;  // seconds on screen; set by the scene

    void start() override;
};

}  // namespace quibbo
