/*
 * Turns the quit signals into a flag. The handler does no more than set it, and ordinary code asks
 * for it through quitSignalled(), outside the handler.
 */
#include "quit_signal.h"

#include <atomic>
#include <csignal>

namespace qb::app {

namespace {
std::atomic<bool> g_quit{false};
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

extern "C" void onQuitSignal(int) {
    g_quit.store(true);
}
}  // namespace

void catchQuitSignals() {
    std::signal(SIGINT, onQuitSignal);
    std::signal(SIGTERM, onQuitSignal);
    std::signal(SIGHUP, onQuitSignal);
}

bool quitSignalled() {
    return g_quit.load();
}

}  // namespace qb::app
