/*
 * Keeps one time point on the steady clock, set when the program's globals are initialised and
 * moved by markProcessStart, and reports the whole milliseconds since it.
 */
#include "start_clock.h"

#include <chrono>

namespace qb::app {

namespace {
std::chrono::steady_clock::time_point started = std::chrono::steady_clock::now();
}  // namespace

void markProcessStart() {
    started = std::chrono::steady_clock::now();
}

long millisecondsSinceProcessStart() {
    return static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::steady_clock::now() - started)
                                 .count());
}

}  // namespace qb::app
