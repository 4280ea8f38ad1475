// The house network's model: pending answers, the ad on the screen and its countdown.
#include "engine/ads/local_ad_network.h"

#include <algorithm>

#include "engine/core/uniform_draws.h"
#include "house_ad_view.h"

namespace qb {

LocalAdNetwork::LocalAdNetwork(LocalAdSettings settings, HouseAdLook look)
    : settings_(settings), look_(std::move(look)), random_(settings.seed) {
    // show() takes a remainder by the number of ads and the view indexes them, so the list must
    // hold at least one.
    if (look_.ads.empty()) look_.ads = HouseAdLook{}.ads;
}

// Defined here, where HouseAdView is complete: the unique_ptr in the header could not delete a
// type it only knows by name.
LocalAdNetwork::~LocalAdNetwork() = default;

// Shares of 0 and 1 settle without drawing a number, so they leave the generator's sequence where
// it was.
bool LocalAdNetwork::draw(double share) {
    if (share <= 0.0) return false;
    if (share >= 1.0) return true;
    return drawUnit<double>(random_) < share;
}

void LocalAdNetwork::initialise(AdsSystem& ads, const std::string&) {
    ads_ = &ads;
    pending_.push_back({AdReport{AdReport::Kind::Initialised, {}, {}, {}}, settings_.initSeconds});
}

// The outcome is drawn now and reported after loadSeconds. Failure is tried first, and fill
// applies to the rest: failLoad 0.2 and fill 0.5 give on average 20% network errors, 40% no fill
// and 40% loaded.
void LocalAdNetwork::load(AdsSystem& ads, AdFormat format, const std::string& unit) {
    ads_ = &ads;
    AdReport report{AdReport::Kind::Loaded, format, unit, {}};
    if (draw(settings_.failLoad)) {
        report.kind = AdReport::Kind::LoadFailed;
        report.error = "Network error";
    } else if (!draw(settings_.fill)) {
        report.kind = AdReport::Kind::LoadFailed;
        report.error = "No fill";
    }
    pending_.push_back({std::move(report), settings_.loadSeconds});
}

// Unlike load(), this posts its answer at once. A refused or failed show takes no ad from the
// rotation.
void LocalAdNetwork::show(AdsSystem& ads, AdFormat format, const std::string& unit) {
    ads_ = &ads;
    if (showing_) {
        ads.post({AdReport::Kind::DisplayFailed, format, unit, "another ad is on the screen"});
        return;
    }
    if (draw(settings_.failShow)) {
        ads.post({AdReport::Kind::DisplayFailed, format, unit, "The ad could not be shown"});
        return;
    }
    Showing s;
    s.format = format;
    s.unit = unit;
    s.ad = nextAd_;
    nextAd_ = (nextAd_ + 1) % static_cast<int>(look_.ads.size());
    s.length = format == AdFormat::Rewarded ? settings_.rewardedSeconds : settings_.closeSeconds;
    showing_ = s;
    ads.post({AdReport::Kind::Displayed, format, unit, {}});
}

double LocalAdNetwork::secondsLeft() const {
    return showing_ ? std::max(0.0, showing_->length - showing_->elapsed) : 0.0;
}

bool LocalAdNetwork::canClose() const {
    if (!showing_) return false;
    return showing_->format == AdFormat::Rewarded || showing_->elapsed >= showing_->length;
}

bool LocalAdNetwork::close() {
    if (!canClose() || !ads_) return false;
    // Paid as the player comes back to the game, where the reward shows; not behind the ad.
    if (showing_->earned)
        ads_->post({AdReport::Kind::Rewarded, AdFormat::Rewarded, showing_->unit, {}});
    ads_->post({AdReport::Kind::Hidden, showing_->format, showing_->unit, {}});
    showing_.reset();
    return true;
}

// finish() must come before close(), which pays the reward only if `earned` is already set.
void LocalAdNetwork::watchToEnd() {
    if (!showing_ || !ads_) return;
    showing_->elapsed = std::max(showing_->elapsed, showing_->length);
    finish();
    close();
}

// A rewarded view is earned once its countdown runs out.
void LocalAdNetwork::finish() {
    if (!showing_ || showing_->format != AdFormat::Rewarded) return;
    if (showing_->elapsed >= showing_->length) showing_->earned = true;
}

void LocalAdNetwork::advance(AdsSystem& ads, double realSeconds) {
    ads_ = &ads;
    // Answers go out in the order they were asked for among those due this frame.
    std::vector<Pending> waiting;
    std::vector<Pending> due;
    for (Pending& p : pending_) {
        p.secondsLeft -= realSeconds;
        (p.secondsLeft <= 0.0 ? due : waiting).push_back(std::move(p));
    }
    // `pending_` is replaced before anything is posted, so a request made in response to a post
    // joins the new list, not the one being walked.
    pending_ = std::move(waiting);
    for (Pending& p : due) ads.post(std::move(p.report));

    if (showing_) {
        showing_->elapsed += realSeconds;
        finish();
    }
    // Made at the first frame and synced last, so the elements show this frame's countdown.
    if (!view_) view_ = std::make_unique<HouseAdView>();
    view_->sync(ads, *this);
}

}  // namespace qb
