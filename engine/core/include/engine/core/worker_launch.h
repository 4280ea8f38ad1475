#pragma once
// How work that runs beside the game is started: on a worker thread of its own on the desktop
// (std::launch::async); in the browser, which has no threads here, deferred, so that it runs
// inline when its result is first asked for. Callers wait with get(), never by polling.

#include <future>

namespace qb {

#ifdef __EMSCRIPTEN__
inline constexpr std::launch kWorkerLaunch = std::launch::deferred;
#else
inline constexpr std::launch kWorkerLaunch = std::launch::async;
#endif

}  // namespace qb
