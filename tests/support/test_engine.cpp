/*
 * Advances the engine in frames of one fixed length, so the simulated time does not depend on the
 * machine's speed.
 */
#include "support/test_engine.h"

#include <cmath>

namespace qb::test {

TestEngine::TestEngine(float frameSeconds)
    : input_(&addSystem(std::make_unique<Input>())), frameSeconds_(frameSeconds) {}

void TestEngine::step(int frames) {
    for (int i = 0; i < frames; ++i) frame(frameSeconds_);
}

void TestEngine::run(double seconds) {
    // Rounded, not cut off: half a second at the default length divides to just under 30, which
    // must still give 30 frames.
    step(static_cast<int>(std::lround(seconds / frameSeconds_)));
}

}  // namespace qb::test
