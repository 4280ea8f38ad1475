#include "engine/core/frame_pacer.h"

#include <algorithm>
#include <thread>

namespace qb {

namespace {
constexpr std::chrono::microseconds kVsyncSlack{1500};
#ifdef __EMSCRIPTEN__
// The browser calls each frame from its animation frames, which pace the loop; a sleep there
// would only stall the page.
constexpr bool kSleeps = false;
#else
constexpr bool kSleeps = true;
#endif
}  // namespace

float FramePacer::wait(int targetFrameRate) {
    Clock::time_point now = Clock::now();
    if (targetFrameRate > 0) {
        const auto period = std::chrono::duration_cast<Clock::duration>(
            std::chrono::duration<double>(1.0 / targetFrameRate));
        // Deadlines follow each other by whole periods so sleep overshoot does not add up;
        // a frame that ran late starts a new rhythm instead of rushing to catch up.
        deadline_ += period;
        if (deadline_ < now - period) deadline_ = now;
        const Clock::time_point until = vsync_ ? deadline_ - kVsyncSlack : deadline_;
        if (kSleeps && until > now) {
            std::this_thread::sleep_until(until);
            now = Clock::now();
        }
        if (vsync_) deadline_ = std::max(deadline_, now);
    } else {
        deadline_ = now;
    }
    const float seconds = std::chrono::duration<float>(now - last_).count();
    last_ = now;
    return seconds;
}

void FramePacer::restart() {
    last_ = deadline_ = Clock::now();
}

}  // namespace qb
