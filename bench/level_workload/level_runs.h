#pragma once
// The two ways to run the benchmark level: on the engine, and straight on Bullet.

#include <cstdint>

#include "level_layout.h"

namespace level {

struct RunResult {
    int entries = 0;              // the hero's entries into triggers
    std::int64_t loopMicros = 0;  // the frame loop alone, set-up excluded
};

// The floor straight on Bullet: a static body for each tile, as the engine makes them, or the
// whole table as one compound body (the floor that a static table can cost).
enum class Table { Tiles, Compound };

RunResult runOnEngine(const Size& size, int frames);
RunResult runOnBullet(const Size& size, int frames, Table table);

}  // namespace level
