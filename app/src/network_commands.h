#pragma once
// Script commands for the network:
//   network online|offline|system   force the reachability answer, or ask the system again

#include "script.h"

namespace qb::app {

void addNetworkCommands(ScriptRunner& runner);

}  // namespace qb::app
