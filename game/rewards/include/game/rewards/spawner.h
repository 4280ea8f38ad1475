#pragma once
// Spawner: each time it is enabled, removes its earlier copies and makes spawnCount fresh
// copies of spawnPrototype under the template's parent, one every spawnDelay seconds, each new
// one at the template's sibling place (so earlier copies draw above later ones).

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"

namespace quibbo {

class Spawner : public qb::Behaviour<Spawner> {
  public:
    qb::Ref<qb::GameObject> spawnPrototype;  // kept inactive
    float spawnDelay = 0.f;                  // seconds
    int spawnCount = 0;
    std::vector<qb::Ref<qb::GameObject>> spawnedObjects;

    void onEnable() override;

  private:
    qb::Routine Spawn();
};

}  // namespace quibbo
