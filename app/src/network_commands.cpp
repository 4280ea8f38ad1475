/*
 * Registers a script command that forces the engine's reachability answer or, by passing an empty
 * optional, hands the question back to the system.
 */
#include "network_commands.h"

#include "engine/core/engine.h"
#include "engine/net/network.h"

namespace qb::app {

void addNetworkCommands(ScriptRunner& runner) {
    runner.addCommand("network", [](Engine& e, const ScriptLine& l) {
        NetworkSystem* net = e.findSystem<NetworkSystem>();
        if (!net) return CommandOutcome::fail("the engine has no network");
        // A wrong word count leaves the mode empty, so it ends in the same usage failure as an
        // unknown word.
        const std::string mode = l.words.size() == 2 ? l.words[1] : "";
        if (mode == "online")
            net->forceReachable(true);
        else if (mode == "offline")
            net->forceReachable(false);
        else if (mode == "system")
            net->forceReachable(std::nullopt);
        else
            return CommandOutcome::fail("network takes online, offline or system");
        return CommandOutcome{};
    });
}

}  // namespace qb::app
