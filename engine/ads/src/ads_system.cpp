// The service's surface: set-up, banners, full-screen ads, and the delivery of reports.
#include <cassert>

#include "engine/ads/ads.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace qb {

namespace {
std::string describe(AdFormat format, const std::string& unit) {
    return std::string(adFormatName(format)) + " " + unit;
}
}  // namespace

const char* adFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return "banner";
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
    }
    return "?";
}

// Keys of up to eight characters give just their length, since four shown characters would be half
// of them or more. A nine-character key shows its last four and hides five.
std::string maskedKey(const std::string& key) {
    constexpr std::size_t kShown = 4;
    if (key.size() <= 2 * kShown) return "(" + std::to_string(key.size()) + " characters)";
    return "..." + key.substr(key.size() - kShown) + " (" + std::to_string(key.size()) +
           " characters)";
}

AdsSystem::AdsSystem(std::unique_ptr<AdNetwork> network) {
    install(std::move(network));
}

void AdsSystem::install(std::unique_ptr<AdNetwork> network) {
    assert(network && "an ad service needs a network");
    // The assignment destroys the previous network before the sets and the queue are cleared, so
    // whatever it posted up to its end is dropped below.
    network_ = std::move(network);
    ready_.clear();
    loading_.clear();
    const std::lock_guard lock(reportsMutex_);
    reports_.clear();
}

// ---- set-up

void AdsSystem::setSdkKey(std::string key) {
    sdkKey_ = std::move(key);
    log::info("Ads: SDK key " + maskedKey(sdkKey_));
}

void AdsSystem::initializeSdk() {
    // initializing_ covers the time from the first call until the Initialised report is delivered,
    // initialized_ the time after it.
    if (initializing_ || initialized_) return;
    if (sdkKey_.empty()) {
        log::error("Ads: the SDK cannot start without a key");
        return;
    }
    initializing_ = true;
    network_->initialise(*this, sdkKey_);
}

// ---- banner

void AdsSystem::createBanner(const std::string& unit, BannerPosition position) {
    if (!initialized_) {
        log::warning("Ads: banner " + unit + " asked for before the SDK is initialised (ignored)");
        return;
    }
    // Has to be asked before operator[] below, which inserts the entry. A second call finds the
    // unit and just moves the banner, without another load.
    const bool isNew = !banners_.contains(unit);
    banners_[unit].position = position;
    if (isNew) network_->load(*this, AdFormat::Banner, unit);
}

void AdsSystem::setBannerBackgroundColor(const std::string& unit, glm::vec4 colour) {
    // A unit without createBanner() is ignored here; operator[] would give it an entry whose ad
    // nobody loads.
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.background = colour;
}

void AdsSystem::showBanner(const std::string& unit) {
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.visible = true;
}

void AdsSystem::hideBanner(const std::string& unit) {
    if (auto it = banners_.find(unit); it != banners_.end()) it->second.visible = false;
}

// ---- full-screen ads

void AdsSystem::load(AdFormat format, const std::string& unit) {
    if (!initialized_) {
        log::warning("Ads: " + describe(format, unit) + " asked for before the SDK is initialised");
        // Posted rather than invoked, so the caller's handler runs from the next beforeFrame() and
        // not inside its own load call.
        post({AdReport::Kind::LoadFailed, format, unit, "the SDK is not initialised"});
        return;
    }
    // insert() reports false while the unit is still loading, and the report of that load answers
    // both requests. deliver() takes the entry out again.
    if (!loading_.insert({format, unit}).second) return;
    network_->load(*this, format, unit);
}

bool AdsSystem::isReady(AdFormat format, const std::string& unit) const {
    return ready_.contains({format, unit});
}

void AdsSystem::show(AdFormat format, const std::string& unit) {
    // erase() returns 0 when the unit was not ready. Otherwise the ad is used up before the
    // network is called, so another show needs a fresh load even if this one fails to display.
    if (!ready_.erase({format, unit})) {
        post({AdReport::Kind::DisplayFailed, format, unit, "no ad is ready"});
        return;
    }
    network_->show(*this, format, unit);
}

AdFormatEvents& AdsSystem::eventsOf(AdFormat format) {
    switch (format) {
        case AdFormat::Banner:
            return banner;
        case AdFormat::Interstitial:
            return interstitial;
        case AdFormat::Rewarded:
            return rewarded;
    }
    return banner;
}

// ---- reports

void AdsSystem::post(AdReport report) {
    const std::lock_guard lock(reportsMutex_);
    reports_.push_back(std::move(report));
}

void AdsSystem::beforeFrame(Engine& engine) {
    // Runs before the queue is taken, so what the network posts while advancing is delivered in
    // this same frame.
    network_->advance(*this, engine.time().unscaledDeltaTime);
    std::vector<AdReport> due;
    {
        const std::lock_guard lock(reportsMutex_);
        // The lock covers just the swap. Handlers may load or show ads, which can end in post();
        // delivering under the lock would lock the mutex twice on one thread. What handlers post
        // waits for the next frame.
        due.swap(reports_);
    }
    for (const AdReport& report : due) deliver(report);
}

void AdsSystem::deliver(const AdReport& report) {
    using Kind = AdReport::Kind;
    if (report.kind == Kind::Initialised) {
        initializing_ = false;
        // Set before the event, so an sdkInitialized handler can already create banners and load
        // ads.
        initialized_ = true;
        log::info("Ads: SDK initialised");
        sdkInitialized.invoke();
        return;
    }
    AdFormatEvents& events = eventsOf(report.format);
    // Cleared ahead of the callbacks: a handler that asks for the unit again would otherwise be
    // taken for a duplicate and get no load.
    if (report.kind == Kind::Loaded || report.kind == Kind::LoadFailed)
        loading_.erase({report.format, report.unit});
    switch (report.kind) {
        case Kind::Loaded:
            if (report.format == AdFormat::Banner) {
                if (auto it = banners_.find(report.unit); it != banners_.end())
                    it->second.loaded = true;
            } else {
                // Entered before the event, so a loaded handler may show the ad at once. Banners
                // stay out of this set and use their loaded flag.
                ready_.insert({report.format, report.unit});
            }
            events.loaded.invoke(report.unit);
            break;
        case Kind::LoadFailed:
            events.loadFailed.invoke(report.unit, report.error);
            break;
        case Kind::Displayed:
            events.displayed.invoke(report.unit);
            break;
        case Kind::DisplayFailed:
            events.displayFailed.invoke(report.unit, report.error);
            break;
        case Kind::Hidden:
            events.hidden.invoke(report.unit);
            break;
        case Kind::Rewarded:
            events.rewardReceived.invoke(report.unit);
            break;
        case Kind::Initialised:
            break;
    }
}

AdsSystem& ads() {
    AdsSystem* system = engine().findSystem<AdsSystem>();
    assert(system && "the engine has no ad service");
    return *system;
}

}  // namespace qb
