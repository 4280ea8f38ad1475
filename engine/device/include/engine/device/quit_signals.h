#pragma once
// Ctrl-C, a polite kill or a hang-up (SIGINT, SIGTERM, SIGHUP) ends the game the normal way: the
// app's frame loops stop at the end of a frame, and the window's wait in the background stops
// within a frame, so that the store is flushed like at any other quit. The handler only sets a
// flag.

namespace qb {

// Called once at launch, before the engine is made.
void catchQuitSignals();
bool quitSignalled();

}  // namespace qb
