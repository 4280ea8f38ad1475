#pragma once
// Draws the house network's model with interface elements on a canvas of its own, kept across
// scene loads and above every other canvas: the banner strip and the full-screen ad with its
// close button and countdown. Built on first need; rebuilt if something removed it.

#include <memory>
#include <optional>

#include "engine/ads/local_ad_network.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace qb {

class HouseAdView {
  public:
    HouseAdView() = default;
    HouseAdView(const HouseAdView&) = delete;
    HouseAdView& operator=(const HouseAdView&) = delete;
    // Removes its elements; a close button pressed later reaches no network.
    ~HouseAdView();

    // Brings the elements in line with the model; without an interface system it draws nothing.
    void sync(const AdsSystem& ads, LocalAdNetwork& network);

    static constexpr int kSortingOrder = 1000;

  private:
    void build(LocalAdNetwork& network);
    void syncBanner(const AdsSystem& ads, const HouseAdLook& look);
    void syncScreen(const LocalAdNetwork& network);

    Ref<GameObject> root_;
    Ref<GameObject> banner_, bannerAd_, screen_;
    Ref<Image> bannerBackground_, bannerCard_, bannerPicture_;
    Ref<Text> bannerTitle_;
    // Where the banner strip was last placed: it is laid out again only when that changes.
    std::optional<BannerPosition> bannerPlacedAt_;
    Ref<Image> header_, picture_, progress_;
    Ref<Text> title_, message_, timer_, closeLabel_;
    Ref<GameObject> closeButton_, closeIcon_, progressBar_;
    // The network the close button closes; cleared when the view goes.
    std::shared_ptr<LocalAdNetwork*> owner_ = std::make_shared<LocalAdNetwork*>(nullptr);
};

}  // namespace qb
