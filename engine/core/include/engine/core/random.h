#pragma once
// The engine's one seedable random generator, so that tests and replays can fix it. Its draws
// are the same on every standard library (uniform_draws.h), so a seed replays anywhere.

#include <cstdint>
#include <random>

#include <glm/vec2.hpp>

namespace qb {

class Random {
  public:
    explicit Random(std::uint64_t seed = 5489u) : engine_(seed) {}
    void seed(std::uint64_t seed) { engine_.seed(seed); }

    int rangeInclusive(int min, int max);  // both ends included; min > max swaps them
    int rangeExclusive(int min, int max);  // max excluded; returns min when max <= min
    float range(float min, float max);     // closed range [min, max]
    float value() { return range(0.f, 1.f); }
    glm::vec2 insideUnitCircle();  // uniform over the unit disc

  private:
    std::mt19937_64 engine_;
};

}  // namespace qb
