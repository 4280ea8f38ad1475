#pragma once
// The two ways to run the benchmark level: on the engine, and straight on Bullet.

#include <cstdint>

#include "level_layout.h"

namespace level {

struct RunResult {
    int entries = 0;              // the hero's entries into triggers
    std::int64_t loopMicros = 0;  // the frame loop alone, set-up excluded
};

RunResult runOnEngine(const Size& size, int frames);
RunResult runOnBullet(const Size& size, int frames);

}  // namespace level
