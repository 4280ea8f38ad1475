#pragma once
// Game time and real time. Frame time is scaled by the global time scale; real time is not.
// Physics steps a fixed 0.02 s of scaled time, so nothing steps while the scale is 0.

#include <cstdint>

namespace qb {

struct Time {
    float deltaTime = 0.f;          // scaled, capped by maximumDeltaTime × timeScale
    float unscaledDeltaTime = 0.f;  // real seconds of the last frame, capped
    double time = 0.0;              // scaled seconds since start
    double realtimeSinceStartup = 0.0;
    float timeScale = 1.f;  // global; 0 stops game time, physics and game-time routines
    float fixedDeltaTime = 0.02f;
    float maximumDeltaTime = 1.f / 3.f;  // a stall never turns into one huge step
    std::int64_t frameCount = 0;
    int targetFrameRate = 60;
    bool inFixedStep = false;  // true while fixed steps run, so deltaTime reads as the step
};

}  // namespace qb
