/*
 * Refills a set of copies each time it is enabled: the earlier copies are destroyed, then new ones
 * are made from the prototype one at a time, spawnDelay apart.
 */
#include "game/rewards/spawner.h"

#include "engine/core/engine.h"

namespace quibbo {

void Spawner::onEnable() {
    startRoutine(Spawn());
}

qb::Routine Spawner::Spawn() {
    for (const auto& copy : spawnedObjects)
        if (copy) engine().destroy(*copy);
    co_await qb::nextFrame();  // the removals take effect
    spawnedObjects.clear();
    if (!spawnPrototype) co_return;
    spawnPrototype->setActive(false);
    const int place = spawnPrototype->transform().siblingIndex();
    for (int i = 0; i < spawnCount; ++i) {
        // The prototype may be destroyed during the wait between copies, so it is tested on every
        // pass.
        if (!spawnPrototype) co_return;
        qb::Transform* parent = spawnPrototype->transform().parent();
        qb::GameObject& copy = parent ? engine().instantiate(*spawnPrototype, *parent)
                                      : engine().instantiate(*spawnPrototype);
        spawnedObjects.emplace_back(copy);
        copy.setActive(true);
        // Each copy takes the place the prototype had at the start, so newer copies come before
        // older ones.
        copy.transform().setSiblingIndex(place);
        co_await qb::waitSeconds(spawnDelay);
    }
}

}  // namespace quibbo
