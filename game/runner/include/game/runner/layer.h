#pragma once
// Layer: one slab of the runner's track. When it comes to life it fills itself, drawing from
// the engine's random numbers in this order: the six side counts (redrawn until their sum is
// between 0.7 x MaxObjectsPerLayer and MaxObjectsPerLayer), each object's side and spot, the
// side stars, then the middle row's stars, jam drops and coffee count. The hero entering it
// speeds the track up and adds a layer at the far end; once no camera sees it, it removes
// itself with everything on it.
//
// A calm layer (the run's first stretch) holds no ant and no coffee cup in its middle row, so
// nothing on it moves into, or stands in, the middle lane the hero starts in; the rest of its
// filling is drawn as for any layer.
//
// Sides: -1 is the hero's left (-z, spots 0 to 8), +1 its right (+z, spots 9 to 17). Objects
// are copies of the seven templates (kinds 0 to 6), children of the layer, placed in its local
// space, turned a quarter about their own vertical axis and countering the layer's scale.

#include <array>
#include <cstdint>
#include <optional>

#include <glm/vec3.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/runner/rigon.h"

namespace quibbo {

class LayerGenerator;

class Layer : public qb::Behaviour<Layer> {
  public:
    static constexpr int kKinds = 6;   // side obstacles, kinds 0 to 5
    static constexpr int kStar = 6;    // kind 6
    static constexpr int kSpots = 18;  // 0 to 8 left, 9 to 17 right
    static constexpr float kMiddleStart = 0.35f;
    static constexpr float kMiddleStep = 0.1f;
    using Counts = std::array<std::int32_t, kKinds>;

    qb::Ref<LayerGenerator> layerGenerator;  // the scene's, when the layer comes to life
    // Templates of kinds 0 to 6; set by the scene.
    qb::Ref<qb::GameObject> spatula, mixer, bilingpot, coffe, ant, jamDrop, star;
    std::int32_t MaxObjectsPerLayer = 2;  // upper bound of the side obstacles, 1 to 16
    bool calm = false;                    // of the run's first stretch; set before it wakes
    qb::Ref<qb::GameObject> obj;          // the object most recently created
    std::array<Rigon, kSpots> _Rigions;   // set by the scene
    std::int32_t numberOfLeftObjects = 0;
    std::int32_t numberOfRightObjects = 0;

    Counts getAvailableNumbers();
    Counts getNumberOfObjects();
    static std::int32_t calculateTotalGeneratedNumber(const Counts& arr);
    void placeObject(int idx);
    int getSide();
    // The local position for the object in `obj` on a free spot of `side` (flipped once
    // either side holds more than seven); none when every spot of the side it lands on is
    // taken, and the object is then left out.
    std::optional<glm::vec3> locateObject(int side);
    // The first free spot of the side, now taken; none when the side is full.
    Rigon* getRandomPoint(int side);
    // Places b = 0 ... stars + jamDrops + coffeNum: a jam drop at 3 (with jamDrops >= 1), a
    // coffee cup at 6 (with coffeNum >= 1), stars elsewhere; x from 0.35 down by 0.1.
    void palceMiddleObjs(int stars, int jamDrops, int coffeNum);

    void awake() override;
    void onTriggerEnter(qb::Collider& other) override;
    void onBecameInvisible() override;

  private:
    void fill();
    qb::GameObject& copyOf(int kind);
    void counterScale(qb::GameObject& copy) const;
    const qb::Ref<qb::GameObject>& templateOf(int kind) const;
};

}  // namespace quibbo
