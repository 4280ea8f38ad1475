#pragma once
// Uniform draws over a standard generator, written out here rather than taken from <random>:
// the standard fixes what std::mt19937(_64) returns for a seed, but not how its distributions
// turn that into numbers, so libstdc++ and libc++ (the browser build's) draw differently from
// one seed. These give the same draws on every standard library.
//   Engine: a generator whose results span all 32 or all 64 bits (std::mt19937, std::mt19937_64).

#include <cstdint>
#include <limits>

namespace qb {

// 64 random bits: one result of a 64-bit generator, or two of a 32-bit one (high half first).
template <class Engine>
std::uint64_t drawBits64(Engine& engine) {
    using Result = typename Engine::result_type;
    static_assert(Engine::min() == 0, "the generator's results start at 0");
    if constexpr (Engine::max() == std::numeric_limits<std::uint64_t>::max()) {
        return static_cast<std::uint64_t>(engine());
    } else {
        static_assert(Engine::max() == std::numeric_limits<std::uint32_t>::max(),
                      "the generator's results span 32 or 64 bits");
        const std::uint64_t high = static_cast<Result>(engine());
        return (high << 32) | static_cast<std::uint64_t>(engine());
    }
}

// A whole number in [0, count) with equal chances (count > 0): draws that would favour the
// low numbers are drawn again.
template <class Engine>
std::uint64_t drawBelow(Engine& engine, std::uint64_t count) {
    const std::uint64_t unfair = (std::numeric_limits<std::uint64_t>::max() - count + 1) % count;
    for (;;) {
        const std::uint64_t bits = drawBits64(engine);
        if (bits >= unfair) return bits % count;
    }
}

// A whole number in [min, max], both ends included (min <= max).
template <class Engine>
int drawInclusive(Engine& engine, int min, int max) {
    const auto span = static_cast<std::uint64_t>(static_cast<std::int64_t>(max) - min) + 1;
    return static_cast<int>(min + static_cast<std::int64_t>(drawBelow(engine, span)));
}

// A float or double in [0, 1): the top 24 or 53 bits of one 64-bit draw, so every value is a
// multiple of 2^-24 (2^-53) and each is equally likely.
template <class Real, class Engine>
Real drawUnit(Engine& engine) {
    constexpr int kBits = std::numeric_limits<Real>::digits;
    const std::uint64_t top = drawBits64(engine) >> (64 - kBits);
    return static_cast<Real>(top) * (Real(1) / static_cast<Real>(std::uint64_t{1} << kBits));
}

// A float or double in [0, 1], 1 included: the same steps, over one more of them.
template <class Real, class Engine>
Real drawUnitClosed(Engine& engine) {
    constexpr int kBits = std::numeric_limits<Real>::digits;
    constexpr std::uint64_t kSteps = std::uint64_t{1} << kBits;
    return static_cast<Real>(drawBelow(engine, kSteps + 1)) / static_cast<Real>(kSteps);
}

}  // namespace qb
