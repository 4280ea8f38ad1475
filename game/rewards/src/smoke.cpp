/*
 * Keeps a fixed number of smoke puffs rising over and over from one spot. Enabling it destroys the
 * old puffs, then copies the prototype and starts an endless routine for each copy. A routine
 * picks a random start, size, height and speed for each rise, and the curves turn the part of the
 * rise completed into size and colour.
 */
#include "game/rewards/smoke.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/core/engine.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace quibbo {

void Smoke::onEnable() {
    for (const auto& puff : createdSmokeParticles)
        if (puff) engine().destroy(*puff);
    createdSmokeParticles.clear();
    if (!smokePrototype) return;
    // The prototype stays switched off as a pattern, so each copy has to be switched on.
    smokePrototype->setActive(false);
    qb::Transform* parent = smokePrototype->transform().parent();
    for (int i = 0; i < smokeParticlesCount; ++i) {
        qb::GameObject& puff = parent ? engine().instantiate(*smokePrototype, *parent)
                                      : engine().instantiate(*smokePrototype);
        puff.setActive(true);
        createdSmokeParticles.emplace_back(puff);
        startRoutine(UpdateSmoke(puff));
    }
}

qb::Routine Smoke::UpdateSmoke(qb::Ref<qb::GameObject> smoke) {
    qb::RectTransform* rect = smoke ? smoke->getComponent<qb::RectTransform>() : nullptr;
    qb::Image* image = smoke ? smoke->getComponent<qb::Image>() : nullptr;
    if (!rect || !image) co_return;  // a puff must be an interface image
    qb::Random& random = engine().random();
    // Read once, before the first move, so every rise is measured from the same spot and the puff
    // does not wander off over time.
    const glm::vec2 rest = rect->anchoredPosition();
    for (;;) {
        const glm::vec2 start = rest + random.insideUnitCircle() * random.range(0.f, spawnShift);
        smoke->transform().setAsFirstSibling();  // drawn behind the others
        const float size = random.range(minSize, maxSize);
        // The target lies straight above the rest position, not above the shifted start, so puffs
        // that begin apart draw together as they rise.
        const glm::vec2 target = rest + glm::vec2(0.f, random.range(minHeight, maxHeight));
        const float speed = random.range(minSpeed, maxSpeed);
        float ratio = 0.f;
        bool waited = false;
        for (;;) {
            if (!smoke) co_return;
            // Speed is in rises per second: at 0.5 a rise takes two seconds.
            ratio += engine().time().deltaTime * speed;
            const float f = sizeOverRatio.evaluate(ratio);
            rect->setSizeDelta(glm::vec2(f * size));
            rect->setAnchoredPosition(glm::mix(start, target, std::clamp(ratio, 0.f, 1.f)));
            image->colour = colorOverRatio.evaluate(ratio);
            // A finished rise starts the next in the same frame, unless it never waited once:
            // a rise shorter than a frame must not spin within one.
            if (ratio >= 1.f && waited) break;
            co_await qb::nextFrame();
            waited = true;
            if (ratio >= 1.f) break;
        }
    }
}

}  // namespace quibbo
