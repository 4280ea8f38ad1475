/*
 * Ends the process in one of two ways: "exception" throws, and any other kind raises SIGSEGV, with
 * abort behind it.
 */
#include "crash_on_purpose.h"

#include <csignal>
#include <cstdlib>
#include <stdexcept>

#include "engine/core/log.h"

namespace qb::app {

void crashOnPurpose(const std::string& kind) {
    log::warning("Crashing on purpose (--debug-crash " + kind + ")");
    // This ends the process only if no caller catches it.
    if (kind == "exception") throw std::runtime_error("a crash asked for on the command line");
    std::raise(SIGSEGV);
    std::abort();  // in case SIGSEGV was ignored
}

}  // namespace qb::app
