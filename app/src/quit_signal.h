#pragma once
// Ctrl-C or a polite kill (SIGINT, SIGTERM) ends the game the normal way, at the end of a
// frame, so that the store is flushed like at any other quit.

namespace qb::app {

void catchQuitSignals();
bool quitSignalled();

}  // namespace qb::app
