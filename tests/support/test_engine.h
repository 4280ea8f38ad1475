#pragma once
// A small engine for tests: input attached, frames of a fixed length.

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace qb::test {

class TestEngine : public Engine {
  public:
    explicit TestEngine(float frameSeconds = 1.f / 60.f);
    Input& input() { return *input_; }
    void step(int frames = 1);
    // Runs frames until `seconds` of frame time have passed (rounded to whole frames).
    void run(double seconds);
    float frameSeconds() const { return frameSeconds_; }

  private:
    Input* input_;
    float frameSeconds_;
};

}  // namespace qb::test
