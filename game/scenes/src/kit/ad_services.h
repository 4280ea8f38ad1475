#pragma once
// The ad service's objects, which every scene a run may start in holds (the first ones
// created live on; later copies remove themselves): "AdverraManager" with its own banner scene
// list, which names none of the game's scenes, so the banner hides wherever no BANNER asks for
// it; and "RewardedAds" with its reward hook connected to the offer's ad button.

#include "engine/core/scene.h"

namespace quibbo::ad_services {

void addAdServices(qb::Scene& scene);

// "BANNER": the banner strip in this scene, as soon as the ad service is up.
void addBanner(qb::Scene& scene);

}  // namespace quibbo::ad_services
