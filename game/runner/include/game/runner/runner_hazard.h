#pragma once
// RunnerHazard: says what an obstacle of the runner's track is ("a mixer"), so the hit moment
// can show the player what hit the hero. On the hero's touch (tagged "Player") it tells the
// scene's RunnerHud; the obstacle's Enemy stops the run as before.

#include <string>

#include "engine/core/component.h"

namespace quibbo {

class RunnerHazard : public qb::Behaviour<RunnerHazard> {
  public:
    std::string what;  // with its article: "a mixer", "an ant"

    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
