/*
 * Runs frames back to back until one returns a status, then quits the engine.
 */
#include "frame_driver.h"

namespace qb::app {

int driveFrames(Engine& engine, FramePacing, std::function<std::optional<int>()> frame) {
    std::optional<int> status;
    while (!(status = frame())) {
    }
    engine.applicationQuit();
    return *status;
}

}  // namespace qb::app
