#include "engine/core/random.h"

#include <algorithm>
#include <utility>

#include "engine/core/uniform_draws.h"

namespace qb {

int Random::rangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    return drawInclusive(engine_, min, max);
}

int Random::rangeExclusive(int min, int max) {
    if (max <= min) return min;
    return drawInclusive(engine_, min, max - 1);
}

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    // Rounding may carry a draw near 1 just past max; the range is closed, so it stops there.
    return std::min(max, min + (max - min) * drawUnitClosed<float>(engine_));
}

glm::vec2 Random::insideUnitCircle() {
    // Rejection keeps the density uniform over the disc.
    for (;;) {
        const glm::vec2 p(range(-1.f, 1.f), range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

}  // namespace qb
