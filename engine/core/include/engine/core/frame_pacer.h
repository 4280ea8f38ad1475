#pragma once
// FramePacer: keeps a frame loop (windowed or headless) at the target frame rate where vsync
// does not, and measures the real time between frames. In the browser it only measures: the
// page's animation frames pace the loop.

#include <chrono>

namespace qb {

class FramePacer {
  public:
    using Clock = std::chrono::steady_clock;

    // With vsync on, the swap already waits for the display; the cap then stops a little
    // short of the period so that it never makes a frame miss its refresh, and only holds
    // back displays faster than the target (or swaps that do not wait after all).
    explicit FramePacer(bool vsync) : vsync_(vsync) {}

    // Waits until 1/targetFrameRate has passed since the previous frame (nothing for 0 or
    // less); returns the seconds since the previous call.
    float wait(int targetFrameRate);
    // Starts over, e.g. after the app slept in the background: the next frame is a normal one.
    void restart();

  private:
    bool vsync_;
    Clock::time_point last_ = Clock::now();
    Clock::time_point deadline_ = last_;
};

}  // namespace qb
