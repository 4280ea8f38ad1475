#pragma once
// Ctrl-C, a polite kill or a closed terminal (SIGINT, SIGTERM, SIGHUP) ends the game the
// normal way, at the end of a frame, so that the store is flushed like at any other quit.

namespace qb::app {

void catchQuitSignals();
bool quitSignalled();

}  // namespace qb::app
