/*
 * Adds the script commands that close or watch the ad on the screen and that check which ad or
 * banner is showing. The network is looked up through the engine each time a command runs, so
 * nothing is kept from registration. Wrong words and unmet expectations come back as failed
 * outcomes that carry the reason.
 */
#include "ad_commands.h"

#include <cmath>

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/core/engine.h"

namespace qb::app {

namespace {
// Null without an ads system, so callers test the result before using it.
LocalAdNetwork* houseAds(Engine& engine) {
    auto* ads = engine.findSystem<AdsSystem>();
    return ads ? ads->networkAs<LocalAdNetwork>() : nullptr;
}

std::string shownName(const LocalAdNetwork& network) {
    return network.showing() ? adFormatName(network.showing()->format) : "none";
}
}  // namespace

void addAdCommands(ScriptRunner& runner) {
    runner.addCommand("ad", [](Engine& e, const ScriptLine& l) {
        LocalAdNetwork* network = houseAds(e);
        if (l.words.size() != 2 || (l.words[1] != "close" && l.words[1] != "watch"))
            return CommandOutcome::fail("ad takes close or watch");
        if (!network || !network->showing())
            return CommandOutcome::fail("ad " + l.words[1] + ": no ad is on the screen");
        if (l.words[1] == "watch") {
            network->watchToEnd();
        } else if (!network->close()) {
            // Rounded up so that waiting the stated time is enough: 2.1 seconds left is reported
            // as 3.
            return CommandOutcome::fail(
                "ad close: the interstitial can be closed in " +
                std::to_string(static_cast<int>(std::ceil(network->secondsLeft()))) + " s");
        }
        // The network's answers are delivered at the start of the next frame.
        CommandOutcome o;
        // One action that does nothing: it is there for the frame it takes, not for its effect.
        o.frameActions = {[] {}};
        return o;
    });

    runner.addCommand("expect ad", [](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 3)
            return CommandOutcome::fail("expect ad takes none|interstitial|rewarded");
        LocalAdNetwork* network = houseAds(e);
        // No house network counts as "none", so "expect ad none" passes then too.
        const std::string found = network ? shownName(*network) : "none";
        if (found == l.words[2]) return CommandOutcome{};
        return CommandOutcome::fail("expected ad " + l.words[2] + ", found " + found);
    });

    runner.addCommand("expect banner", [](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 3 || (l.words[2] != "shown" && l.words[2] != "hidden"))
            return CommandOutcome::fail("expect banner takes shown|hidden");
        // One visible banner among the units is enough; without an ads system the answer stays
        // hidden.
        bool shown = false;
        if (auto* ads = e.findSystem<AdsSystem>())
            for (const auto& [unit, banner] : ads->banners()) shown = shown || banner.visible;
        if (shown == (l.words[2] == "shown")) return CommandOutcome{};
        return CommandOutcome::fail(std::string("expected banner ") + l.words[2] + ", found " +
                                    (shown ? "shown" : "hidden"));
    });
}

}  // namespace qb::app
