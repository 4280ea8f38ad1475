#pragma once
// BANNER: shows the banner in the scene that holds it, whatever AdverraManager's scene list
// says. Before its first frame it sets the SDK key and creates the banner (bottom centre,
// opaque black, shown) as soon as the SDK is initialised, starting the SDK if need be.

#include <string>

#include "engine/core/component.h"
#include "game/services/ad_build_settings.h"

namespace quibbo {

class BANNER : public qb::Behaviour<BANNER> {
  public:
    std::string bannerADUnitId = adBuildSettings().bannerAdUnitId;

    void start() override;
    void onDestroy() override;

  private:
    void createBanner();
    int initListener_ = 0;
};

}  // namespace quibbo
