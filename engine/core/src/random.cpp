#include "engine/core/random.h"

#include <cmath>
#include <utility>

namespace qb {

int Random::rangeInclusive(int min, int max) {
    if (min > max) std::swap(min, max);
    return std::uniform_int_distribution<int>(min, max)(engine_);
}

int Random::rangeExclusive(int min, int max) {
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::range(float min, float max) {
    if (min > max) std::swap(min, max);
    // uniform_real_distribution is half-open; nextafter makes the upper end reachable.
    return std::uniform_real_distribution<float>(min, std::nextafter(max, max + 1.f))(engine_);
}

glm::vec2 Random::insideUnitCircle() {
    // Rejection keeps the density uniform over the disc.
    for (;;) {
        const glm::vec2 p(range(-1.f, 1.f), range(-1.f, 1.f));
        if (p.x * p.x + p.y * p.y <= 1.f) return p;
    }
}

}  // namespace qb
