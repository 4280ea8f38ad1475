#pragma once
// LayerGenerator: one per runner scene. Before the first frame it points the main camera's
// follower at the hero (tagged "Player"), takes the layer placed in the scene as the last one
// and adds three layers. Each generated layer is a copy of _LayerTemplate below the generator,
// 6 units further along -x than the last, with the MaxObjectsPerLayer of its number. With the
// layer placed in the scene, the first calmLayers generated layers are calm (see Layer): the
// run's first stretch, in which nothing comes into the hero's lane.

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class LayerGenerator : public qb::Behaviour<LayerGenerator> {
  public:
    static constexpr float kLayerLength = 6.f;

    std::int32_t collectedStars = 0;             // stars picked up in this run
    std::int32_t LayerNumbers = 1;               // number given to the next generated layer
    std::int32_t calmLayers = 1;                 // generated layers of the first stretch
    qb::Ref<qb::GameObject> _LayerTemplate;      // set by the scene
    qb::Ref<qb::GameObject> LastGeneratedLayer;  // at first the layer placed in the scene

    void generateLayer();

    void start() override;
};

}  // namespace quibbo
