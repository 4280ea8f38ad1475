#pragma once
// SplashScreen: the first scene's only behaviour. 3 s of game time after its first frame
// begins it loads "Start" (at once, not in the background).

#include "engine/core/component.h"
#include "engine/core/routine.h"

namespace quibbo {

class SplashScreen : public qb::Behaviour<SplashScreen> {
  public:
    static constexpr double kSeconds = 3.0;

    void start() override;

  private:
    qb::Routine loadStartAfterPause();
};

}  // namespace quibbo
