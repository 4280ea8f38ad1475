/*
 * Gives ad tests a running engine whose ad callbacks end up in one ordered list of strings. A
 * network is installed first, which also attaches the recording listeners; then the key is set and
 * the SDK started. startedNetwork does all of that and hands over an empty list. From there a test
 * asks for ads, runs the engine to let time pass, and compares the list with the lines it expects.
 */
#pragma once
// An engine with the interface and the ad service over a local house network, and a record
// of every callback the service delivers, as "format event unit" lines.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/ads/ads.h"
#include "engine/ads/local_ad_network.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace qb::test {

class AdsTest : public ::testing::Test {
  protected:
    static constexpr const char* kUnit = "0123456789abcdef";

    // The members are initialised before this body runs, so the ad system joins the engine ahead
    // of the interface.
    AdsTest() { engine.addSystem(std::make_unique<UiSystem>(engine)); }

    // Installs a house network with these settings and records the callbacks.
    LocalAdNetwork& useNetwork(LocalAdSettings settings, HouseAdLook look = {}) {
        ads.install(std::make_unique<LocalAdNetwork>(settings, std::move(look)));
        ads.sdkInitialized.addListener([this] { events.push_back("sdk initialised"); });
        for (AdFormat format : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) {
            const std::string f = adFormatName(format);
            AdFormatEvents& e = ads.eventsOf(format);
            // Each listener keeps its own copy of f, because the loop's string is gone by the time
            // an event fires.
            e.loaded.addListener([this, f](const std::string& u) { note(f, "loaded", u); });
            e.loadFailed.addListener([this, f](const std::string& u, const std::string& why) {
                note(f, "load failed (" + why + ")", u);
            });
            e.displayed.addListener([this, f](const std::string& u) { note(f, "displayed", u); });
            e.displayFailed.addListener([this, f](const std::string& u, const std::string& why) {
                note(f, "display failed (" + why + ")", u);
            });
            e.hidden.addListener([this, f](const std::string& u) { note(f, "hidden", u); });
            e.rewardReceived.addListener([this, f](const std::string& u) { note(f, "reward", u); });
        }
        return *ads.networkAs<LocalAdNetwork>();
    }
    LocalAdNetwork& startedNetwork(LocalAdSettings settings = quick(), HouseAdLook look = {}) {
        LocalAdNetwork& network = useNetwork(settings, std::move(look));
        ads.setSdkKey("key");
        ads.initializeSdk();
        // Runs just past the start delay, 0.15 s against the 0.1 s of quick(), and then drops the
        // "sdk initialised" line so that a test sees only its own events.
        engine.run(settings.initSeconds + 0.05);
        events.clear();
        return network;
    }
    static LocalAdSettings quick() {
        LocalAdSettings s;
        s.initSeconds = 0.1;
        s.loadSeconds = 0.5;
        s.rewardedSeconds = 5.0;
        s.closeSeconds = 2.0;
        return s;
    }

    TestEngine engine;
    AdsSystem& ads =
        engine.addSystem(std::make_unique<AdsSystem>(std::make_unique<LocalAdNetwork>()));
    std::vector<std::string> events;

  private:
    void note(const std::string& format, const std::string& what, const std::string& unit) {
        events.push_back(format + " " + what + " " + unit);
    }
};

}  // namespace qb::test
