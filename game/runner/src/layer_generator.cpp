/*
 * Lays the track as a chain of layers, each one kLayerLength further along -x than the last.
 * start() gives the camera its target, finds the chain's first link and adds three layers; after
 * that each call of generateLayer adds one. LastGeneratedLayer and LayerNumbers carry the chain's
 * end and the difficulty from call to call.
 */
#include "game/runner/layer_generator.h"

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/level/camera_follwer.h"
#include "game/runner/layer.h"
#include "game/runner/layer_schedule.h"

namespace quibbo {

void LayerGenerator::start() {
    if (qb::Camera* camera = qb::Camera::main())
        if (auto* follower = camera->getComponent<CameraFollwer>())
            if (qb::GameObject* hero = engine().findWithTag("Player")) follower->target = hero;
    if (!LastGeneratedLayer)
        if (auto* first = gameObject().getComponentInChildren<Layer>())
            LastGeneratedLayer = first->gameObject();
    for (int i = 0; i < 3; ++i) generateLayer();
}

void LayerGenerator::generateLayer() {
    if (!_LayerTemplate) return;
    // Local positions keep the spacing exact while the track itself moves.
    const float lastX =
        LastGeneratedLayer ? LastGeneratedLayer->transform().localPosition().x : 0.f;
    // The layer fills itself as it wakes, so its place and maximum are set first.
    engine().beginDeferAwake();
    qb::GameObject& layer = engine().instantiate(*_LayerTemplate, transform());
    layer.transform().setLocalPosition({lastX - kLayerLength, 0.f, 0.f});
    LastGeneratedLayer = layer;
    if (auto* filler = layer.getComponent<Layer>()) {
        filler->MaxObjectsPerLayer = maxObjectsForLayer(LayerNumbers);
        filler->calm = LayerNumbers <= calmLayers;
    }
    // Raised only after both the maximum and calm have used the current number.
    ++LayerNumbers;
    engine().endDeferAwake();
}

}  // namespace quibbo
