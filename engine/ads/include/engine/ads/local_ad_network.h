#pragma once
// The local house-ad network: it needs nothing outside the machine and serves the game's own
// advertisements. Its state is a model (what is shown, the countdown), which it draws as
// interface elements on a canvas kept across scene loads, above everything, so it runs the
// same headless (in the frames' real time, which a fixed frame time simulates) and in a window:
//   - interstitial: a full-screen card; its close button counts down closeSeconds first;
//   - rewarded: a video stand-in with a visible countdown of rewardedSeconds; once the
//     countdown has run out the reward is earned, and it is paid as the player closes the ad,
//     which they may also do early (no reward);
//   - banner: a strip at the bottom (or top) centre on the banner's background colour.
// Its behaviour comes from LocalAdSettings; the random draws (fill, failures, which card) come
// from its own generator, seeded, so they leave the game's random numbers alone.

#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/ads/ads.h"

namespace qb {

struct LocalAdSettings {
    double fill = 1.0;              // share of loads that find an ad (else "No fill")
    double loadSeconds = 1.0;       // how long a load takes
    double failLoad = 0.0;          // share of loads that fail with a network error
    double failShow = 0.0;          // share of shows that fail to display
    double rewardedSeconds = 15.0;  // length of the rewarded video
    double closeSeconds = 3.0;      // an interstitial can be closed after this long
    double initSeconds = 0.5;       // the SDK's start-up
    std::uint64_t seed = 1;
};

// One advertisement of the house: what it says and shows.
struct HouseAd {
    std::string title;
    std::string message;
    std::string picture;  // a sprite; empty: none
    glm::vec4 colour{0.36f, 0.69f, 0.95f, 1.f};
};

// How the house ads look: sprites of the game's atlas (empty: plain rectangles) and the ads.
struct HouseAdLook {
    std::string panelSprite;
    glm::vec4 panelBorders{0.f};  // 9-slice borders of the panel sprite, canvas units
    std::string buttonSprite;
    glm::vec4 buttonBorders{0.f};
    std::string closeSprite;               // the cross on the close button
    std::string closeButtonSprite;         // its round face
    glm::vec4 ink{0.1f, 0.1f, 0.1f, 1.f};  // text on the card
    glm::vec4 card{1.f, 1.f, 1.f, 1.f};
    std::vector<HouseAd> ads{HouseAd{"House ad", "Thanks for playing!", "", {}}};
};

class HouseAdView;

class LocalAdNetwork : public AdNetwork {
  public:
    explicit LocalAdNetwork(LocalAdSettings settings = {}, HouseAdLook look = {});
    ~LocalAdNetwork() override;

    // A full-screen ad on the screen now.
    struct Showing {
        AdFormat format = AdFormat::Interstitial;
        std::string unit;
        int ad = 0;            // index into the look's ads
        double elapsed = 0.0;  // real seconds on screen
        double length = 0.0;   // rewarded: the video; interstitial: before it may be closed
        bool earned = false;   // the countdown ran out: closing pays the reward
    };
    const std::optional<Showing>& showing() const { return showing_; }
    double secondsLeft() const;
    bool canClose() const;
    // The close button: an interstitial closes once closeSeconds have passed (false before);
    // a rewarded ad closes at any time, paying its reward (just before it is hidden) if its
    // countdown has run out, else nothing.
    bool close();
    // Runs the rewarded countdown (or the interstitial's wait) out, then closes.
    void watchToEnd();

    const LocalAdSettings& settings() const { return settings_; }
    const HouseAdLook& look() const { return look_; }

    void initialise(AdsSystem& ads, const std::string& sdkKey) override;
    void load(AdsSystem& ads, AdFormat format, const std::string& unit) override;
    void show(AdsSystem& ads, AdFormat format, const std::string& unit) override;
    void advance(AdsSystem& ads, double realSeconds) override;

  private:
    struct Pending {
        AdReport report;  // posted when due
        double secondsLeft = 0.0;
    };
    bool draw(double share);
    void finish();

    LocalAdSettings settings_;
    HouseAdLook look_;
    std::mt19937_64 random_;
    std::vector<Pending> pending_;
    std::optional<Showing> showing_;
    int nextAd_ = 0;
    AdsSystem* ads_ = nullptr;  // the service it answers, once it was called
    std::unique_ptr<HouseAdView> view_;
};

}  // namespace qb
