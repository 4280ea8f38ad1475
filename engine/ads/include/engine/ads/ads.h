#pragma once
// The ad mediation service, as an engine system: the surface an ad SDK offers the game (key,
// initialisation; banner, interstitial and rewarded ads with load, ready, show, hide; their
// callbacks) over a swappable network that serves the ads.
//
// Everything here runs on the main thread. A network reports what happened through post(),
// from any thread; the reports are delivered as callbacks at the start of the next frame, in
// the order they were posted, so gameplay handlers may change scene objects and the store.
//
// Readiness is kept here: a unit is ready from its "loaded" report until it is shown; a load
// asked for while the same unit is still loading is that load (no second one). Asking
// for anything before initialisation is one warning line and a failure callback, never a
// crash. The SDK key is never written to the log in full (see maskedKey).

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/core/engine_system.h"
#include "engine/core/event.h"

namespace qb {

enum class AdFormat { Banner, Interstitial, Rewarded };
const char* adFormatName(AdFormat format);  // "banner", "interstitial", "rewarded"

enum class BannerPosition { BottomCenter, TopCenter };

// A banner as the game set it up: where it sits, its background, whether it is shown and
// whether the network has an ad in it.
struct BannerState {
    BannerPosition position = BannerPosition::BottomCenter;
    glm::vec4 background{0.f, 0.f, 0.f, 0.f};
    bool visible = false;
    bool loaded = false;
};

// What a network tells the service.
struct AdReport {
    enum class Kind { Initialised, Loaded, LoadFailed, Displayed, DisplayFailed, Hidden, Rewarded };
    Kind kind = Kind::Initialised;
    AdFormat format = AdFormat::Banner;
    std::string unit;
    std::string error;  // LoadFailed, DisplayFailed: why, for the log
};

class AdsSystem;

// A network that serves ads. The service calls it on the main thread; it answers through
// AdsSystem::post, at once or later, from any thread.
class AdNetwork {
  public:
    virtual ~AdNetwork() = default;
    virtual void initialise(AdsSystem& ads, const std::string& sdkKey) = 0;
    virtual void load(AdsSystem& ads, AdFormat format, const std::string& unit) = 0;
    // A full-screen ad of `unit`, which is ready.
    virtual void show(AdsSystem& ads, AdFormat format, const std::string& unit) = 0;
    // Every frame, with the real seconds since the last one: timers, and drawing for a
    // network that draws its own ads.
    virtual void advance(AdsSystem& /*ads*/, double /*realSeconds*/) {}
};

// The callbacks of one ad format; the unit comes first, then the error text where there is one.
struct AdFormatEvents {
    Event<const std::string&> loaded;
    Event<const std::string&, const std::string&> loadFailed;
    Event<const std::string&> displayed;
    Event<const std::string&, const std::string&> displayFailed;
    Event<const std::string&> hidden;
    // Rewarded ads: once per view watched to its end (the house network: as it is closed).
    Event<const std::string&> rewardReceived;
};

class AdsSystem : public EngineSystem {
  public:
    explicit AdsSystem(std::unique_ptr<AdNetwork> network);
    // Takes over `network`; what was ready or pending with the old one is forgotten.
    void install(std::unique_ptr<AdNetwork> network);
    AdNetwork& network() { return *network_; }
    template <class N>
    N* networkAs() {
        return dynamic_cast<N*>(network_.get());
    }

    // ---- set-up
    void setSdkKey(std::string key);
    const std::string& sdkKey() const { return sdkKey_; }
    // Starts the network once; later calls do nothing. Needs a key.
    void initializeSdk();
    bool isInitialized() const { return initialized_; }
    Event<> sdkInitialized;

    // ---- banner
    // Creates the banner of `unit` (hidden) and loads its ad; a second call moves it.
    void createBanner(const std::string& unit, BannerPosition position);
    void setBannerBackgroundColor(const std::string& unit, glm::vec4 colour);
    void showBanner(const std::string& unit);
    void hideBanner(const std::string& unit);
    const std::map<std::string, BannerState>& banners() const { return banners_; }

    // ---- full-screen ads
    void loadInterstitial(const std::string& unit) { load(AdFormat::Interstitial, unit); }
    bool isInterstitialReady(const std::string& unit) const {
        return isReady(AdFormat::Interstitial, unit);
    }
    void showInterstitial(const std::string& unit) { show(AdFormat::Interstitial, unit); }
    void loadRewardedAd(const std::string& unit) { load(AdFormat::Rewarded, unit); }
    bool isRewardedAdReady(const std::string& unit) const {
        return isReady(AdFormat::Rewarded, unit);
    }
    void showRewardedAd(const std::string& unit) { show(AdFormat::Rewarded, unit); }

    AdFormatEvents banner, interstitial, rewarded;
    AdFormatEvents& eventsOf(AdFormat format);

    // ---- from the network; any thread
    void post(AdReport report);

    void beforeFrame(Engine& engine) override;

  private:
    void load(AdFormat format, const std::string& unit);
    bool isReady(AdFormat format, const std::string& unit) const;
    void show(AdFormat format, const std::string& unit);
    void deliver(const AdReport& report);

    std::unique_ptr<AdNetwork> network_;
    std::string sdkKey_;
    bool initializing_ = false;
    bool initialized_ = false;
    std::map<std::string, BannerState> banners_;
    std::set<std::pair<AdFormat, std::string>> ready_;
    std::set<std::pair<AdFormat, std::string>> loading_;
    std::mutex reportsMutex_;
    std::vector<AdReport> reports_;
};

// The key as the log may show it: its length and last four characters.
std::string maskedKey(const std::string& key);

// The running engine's ad service; asserts that the engine has one.
AdsSystem& ads();

}  // namespace qb
