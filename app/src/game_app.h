#pragma once
// The whole program behind main(): arguments, settings, the data folder, the engine and its
// systems, the game's scenes and the frame loop. Returns the process exit status:
// 0 done (or script passed), 1 script failed, 2 bad arguments or settings, or a data folder
// that cannot be used or is in use by another copy of the game, 3 a run that ended with
// progress its save does not hold (named on standard error).

#include <string>
#include <vector>

namespace qb::app {

int run(const std::vector<std::string>& args);

}  // namespace qb::app
