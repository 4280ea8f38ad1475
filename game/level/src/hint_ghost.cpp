/*
 * Walks a ghost along a fixed route of stops to show the player a path, pulsing the rings tied to
 * each stop as it arrives. playCurrent() reaches the ghost enabled last, and play() begins the
 * walk from the start. The look is hidden on waking and again once the route has ended.
 */
#include "game/level/hint_ghost.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/engine.h"
#include "engine/tween/tween.h"

namespace quibbo {

void HintGhost::awake() {
    if (look) look->setActive(false);
}

void HintGhost::onEnable() {
    current = *this;
}

void HintGhost::playCurrent() {
    if (HintGhost* ghost = current.get()) ghost->play();
}

void HintGhost::play() {
    // A walk still under way is stopped first; two at once would both set the position and pull
    // the ghost back and forth.
    stopRoutine(walk_);
    if (look) look->setActive(true);
    transform().setPosition(start);
    walk_ = startRoutine(walk());
}

qb::Routine HintGhost::walk() {
    glm::vec3 from = start;
    for (const Stop& stop : route) {
        if (stop.waitBefore > 0.f) co_await qb::waitSeconds(stop.waitBefore);
        float elapsed = 0.f;
        bool arrived = false;
        // The move takes rollSeconds but the leg lasts moveSeconds: with 0.2 and 0.5 the ghost
        // arrives after 0.2 s and stands for the other 0.3 s.
        while (elapsed < moveSeconds) {
            co_await qb::nextFrame();
            elapsed += engine().time().deltaTime;
            const float t = std::clamp(elapsed / rollSeconds, 0.f, 1.f);
            transform().setPosition(glm::mix(from, stop.position, t));
            if (t < 1.f || arrived) continue;
            // The loop keeps running after arrival, so this flag makes the rings pulse once per
            // stop, not on each remaining frame.
            arrived = true;
            for (const qb::Ref<qb::GameObject>& ring : stop.pulses) {
                if (!ring) continue;
                ring->transform().setLocalScale(glm::vec3(pulseScale));
                qb::tween::scale(ring->transform(), glm::vec3(1.f), pulseSeconds);
            }
        }
        // The next leg starts from the exact stop, so frame timing adds no error along the route.
        from = stop.position;
    }
    co_await qb::waitSeconds(lingerSeconds);
    if (look) look->setActive(false);
}

}  // namespace quibbo
