#pragma once
// The ad service's objects, which every scene a run may start in holds (the first ones
// created live on; later copies remove themselves): "AdverraManager" with the game's banner
// scenes, and "RewardedAds" with its reward hook connected to the level's ad button.

#include "engine/core/scene.h"

namespace quibbo::ad_services {

void addAdServices(qb::Scene& scene);

}  // namespace quibbo::ad_services
