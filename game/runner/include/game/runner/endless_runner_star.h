#pragma once
// EndlessRunnerStar: a star on the runner's track. When the hero (tagged "Player") touches
// it, the generator counts it, the text tagged "StarText" shows the new count, the star goes
// and "Stars-FX" plays.

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

class LayerGenerator;

class EndlessRunnerStar : public qb::Behaviour<EndlessRunnerStar> {
  public:
    qb::Ref<LayerGenerator> layerGenerator;  // found before the first frame

    void start() override;
    void onTriggerEnter(qb::Collider& other) override;
};

}  // namespace quibbo
