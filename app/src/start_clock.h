#pragma once
// How long the process has run, counted from main's entry on the monotonic clock (the
// dynamic loader's few milliseconds before it are not in it): the figure the start-up log
// gives for the first frame.

namespace qb::app {

// Called first thing in main.
void markProcessStart();
// Milliseconds since markProcessStart.
long millisecondsSinceProcessStart();

}  // namespace qb::app
