// The house ads on the screen: layout (canvas units of the reference canvas, y up), then the
// per-frame sync of texts, colours and what is shown.
#include "house_ad_view.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "engine/core/engine.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"

namespace qb {

namespace {
constexpr float kBannerHeight = 180.f;
constexpr double kBannerTurnSeconds = 12.0;  // the banner shows the next ad this often
constexpr glm::vec4 kWhite{1.f};

// Placement values for a RectTransform. Where the two anchors meet, `size` is the element's own
// size; where they are apart, it is added to the distance between them, so a negative value
// shrinks the element.
struct Box {
    glm::vec2 anchorMin{0.5f}, anchorMax{0.5f}, pivot{0.5f}, position{0.f}, size{100.f};
    // The anchor doubles as the pivot, so `position` is the gap between matching points: anchor
    // {1, 1} with position {-50, -70} puts the top right corner 50 units left of and 70 below the
    // parent's.
    static Box at(glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
        return {anchor, anchor, anchor, position, size};
    }
    // Stretches over the whole parent, less `inset` on each side. The size delta takes it twice
    // per axis: an inset of 36 in a 190-unit button leaves 118.
    static Box fill(float inset = 0.f) {
        return {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {0.f, 0.f}, {-2 * inset, -2 * inset}};
    }
};

GameObject& element(Transform& parent, std::string name, const Box& box) {
    GameObject& object = parent.gameObject().scene().createObject(std::move(name), &parent);
    auto& rect = object.addComponent<RectTransform>();
    rect.setAnchors(box.anchorMin, box.anchorMax);
    rect.setPivot(box.pivot);
    rect.setSizeDelta(box.size);
    rect.setAnchoredPosition(box.position);
    return object;
}

Image& image(Transform& parent, std::string name, const Box& box, const std::string& sprite,
             glm::vec4 borders, glm::vec4 colour, bool touchable) {
    auto& picture = element(parent, std::move(name), box).addComponent<Image>();
    picture.sprite = sprite;
    if (borders != glm::vec4(0.f)) {
        picture.type = ImageType::Sliced;
        picture.sliceBorders = borders;
    }
    picture.colour = colour;
    picture.raycastTarget = touchable;
    return picture;
}

Text& text(Transform& parent, std::string name, const Box& box, float fontSize, glm::vec4 colour) {
    auto& label = element(parent, std::move(name), box).addComponent<Text>();
    label.fontSize = fontSize;
    label.colour = colour;
    label.raycastTarget = false;
    return label;
}

// Runs every frame for several elements, so it calls setActive just on a change; an empty
// reference is skipped.
void setActive(const Ref<GameObject>& object, bool active) {
    if (object && object->activeSelf() != active) object->setActive(active);
}
}  // namespace

// The close button's listener shares `owner_`, so the pointer inside it is cleared first. The
// engine may already be gone here, and then nothing is left to destroy through.
HouseAdView::~HouseAdView() {
    *owner_ = nullptr;
    if (root_ && Engine::current()) Engine::current()->destroy(*root_);
}

void HouseAdView::sync(const AdsSystem& ads, LocalAdNetwork& network) {
    Engine* engine = Engine::current();
    if (!engine || !engine->findSystem<UiSystem>()) return;
    if (!root_) build(network);
    syncBanner(ads, network.look());
    syncScreen(network);
}

// Creates the whole tree, with both parts inactive and the changing texts, colours and pictures
// left blank; syncBanner and syncScreen fill these in from the model through the references stored
// here.
void HouseAdView::build(LocalAdNetwork& network) {
    *owner_ = &network;
    // A new strip has the default box, so the remembered position must go; otherwise syncBanner
    // would see no change and leave the strip unplaced.
    bannerPlacedAt_.reset();
    const HouseAdLook& look = network.look();
    Engine& engine = *Engine::current();
    GameObject& root = engine.createObject("HouseAds");
    root.addComponent<Canvas>().sortingOrder = kSortingOrder;
    root.addComponent<RectTransform>();
    engine.dontDestroyOnLoad(root);
    root_ = root;
    Transform& top = root.transform();

    // ---- banner: a strip across the bottom, the ad centred on it
    GameObject& banner = element(top, "AdBanner", {});
    banner_ = banner;
    bannerBackground_ = banner.addComponent<Image>();  // taps on a banner belong to the ad
    GameObject& bannerAd = element(banner.transform(), "AdBannerAd", Box::fill());
    bannerAd_ = bannerAd;
    bannerCard_ = image(bannerAd.transform(), "AdBannerCard",
                        Box::at({0.5f, 0.5f}, {0.f, 0.f}, {1040.f, kBannerHeight - 36.f}),
                        look.buttonSprite, look.buttonBorders, kWhite, false);
    bannerPicture_ =
        image(bannerCard_->transform(), "AdBannerPicture",
              Box::at({0.f, 0.5f}, {24.f, 6.f}, {120.f, 120.f}), "", {}, kWhite, false);
    // Leaves room for the picture: on the 1040-unit card the title is 840 wide and centred 70
    // right of the middle, running from 170 to 1010, while the picture ends at 144.
    bannerTitle_ =
        text(bannerCard_->transform(), "AdBannerTitle",
             {{0.f, 0.f}, {1.f, 1.f}, {0.5f, 0.5f}, {70.f, 6.f}, {-200.f, 0.f}}, 54.f, kWhite);
    // Child of the strip rather than of AdBannerAd, so the badge stays up while the strip is shown
    // without a loaded ad.
    Image& bannerBadge =
        image(banner.transform(), "AdBannerBadge", Box::at({0.f, 1.f}, {10.f, -10.f}, {90.f, 56.f}),
              "", {}, {1.f, 0.8f, 0.2f, 1.f}, false);
    text(bannerBadge.transform(), "AdBannerBadgeText", Box::fill(), 40.f, look.ink).text = "Ad";
    banner.setActive(false);

    // ---- the full-screen ad
    GameObject& screen = element(top, "AdScreen", Box::fill());
    screen_ = screen;
    Image& backdrop = screen.addComponent<Image>();  // nothing behind the ad takes a touch
    backdrop.colour = {0.04f, 0.03f, 0.06f, 0.9f};
    Image& card =
        image(screen.transform(), "AdCard", Box::at({0.5f, 0.5f}, {0.f, 40.f}, {1160.f, 1840.f}),
              look.panelSprite, look.panelBorders, look.card, true);
    Transform& cardArea = card.transform();
    // Hangs from the card's top edge: 50 down and 860 high, it ends at 910, above the title that
    // starts at 960.
    header_ = image(cardArea, "AdHeader",
                    {{0.f, 1.f}, {1.f, 1.f}, {0.5f, 1.f}, {0.f, -50.f}, {-100.f, 860.f}},
                    look.panelSprite, look.panelBorders, kWhite, false);
    picture_ = image(header_->transform(), "AdPicture",
                     Box::at({0.5f, 0.5f}, {0.f, 10.f}, {560.f, 560.f}), "", {}, kWhite, false);
    Image& badge =
        image(header_->transform(), "AdBadge", Box::at({0.f, 1.f}, {40.f, -40.f}, {150.f, 84.f}),
              "", {}, {0.f, 0.f, 0.f, 0.35f}, false);
    text(badge.transform(), "AdBadgeText", Box::fill(), 56.f, kWhite).text = "AD";
    title_ = text(cardArea, "AdTitle", Box::at({0.5f, 1.f}, {0.f, -960.f}, {1040.f, 180.f}), 108.f,
                  look.ink);
    message_ = text(cardArea, "AdMessage", Box::at({0.5f, 1.f}, {0.f, -1150.f}, {1000.f, 260.f}),
                    66.f, look.ink);
    Image& track = image(cardArea, "AdProgress", Box::at({0.5f, 0.f}, {0.f, 250.f}, {960.f, 44.f}),
                         "", {}, {0.f, 0.f, 0.f, 0.12f}, false);
    progressBar_ = track.gameObject();
    progress_ = image(track.transform(), "AdProgressFill", Box::fill(), "", {}, kWhite, false);
    progress_->type = ImageType::Filled;
    timer_ = text(cardArea, "AdTimer", Box::at({0.5f, 0.f}, {0.f, 110.f}, {1040.f, 110.f}), 64.f,
                  look.ink);

    // The close button, top right; it counts down while the ad may not yet be closed.
    Image& closeFace = image(screen.transform(), "AdCloseButton",
                             Box::at({1.f, 1.f}, {-50.f, -70.f}, {190.f, 190.f}),
                             look.closeButtonSprite, {}, {1.f, 1.f, 1.f, 0.3f}, true);
    auto& close = closeFace.gameObject().addComponent<Button>();
    // Captures the shared holder by value instead of `this` or the network: a press after the view
    // has gone finds null and does nothing.
    close.onClick.addListener([owner = owner_] {
        if (*owner) (*owner)->close();
    });
    closeButton_ = closeFace.gameObject();
    Image& cross = image(closeFace.transform(), "AdCloseIcon", Box::fill(36.f), look.closeSprite,
                         {}, kWhite, false);
    closeIcon_ = cross.gameObject();
    closeLabel_ = text(closeFace.transform(), "AdCloseLabel", Box::fill(), 84.f, kWhite);
    screen.setActive(false);
}

// One strip serves all ad units: with several visible banners, the last one in the iteration order
// is drawn.
void HouseAdView::syncBanner(const AdsSystem& ads, const HouseAdLook& look) {
    const BannerState* shown = nullptr;
    for (const auto& [unit, state] : ads.banners())
        if (state.visible) shown = &state;
    setActive(banner_, shown != nullptr);
    if (!shown) return;
    if (bannerPlacedAt_ != shown->position) {
        bannerPlacedAt_ = shown->position;
        auto& rect = *banner_->getComponent<RectTransform>();
        // Used for both anchors and pivot, 1 at the top and 0 at the bottom, so the strip lies
        // against that edge and extends inwards.
        const float edge = shown->position == BannerPosition::TopCenter ? 1.f : 0.f;
        rect.setAnchors({0.f, edge}, {1.f, edge});
        rect.setPivot({0.5f, edge});
        rect.setSizeDelta({0.f, kBannerHeight});
        rect.setAnchoredPosition({0.f, 0.f});
    }
    bannerBackground_->colour = shown->background;
    setActive(bannerAd_, shown->loaded);
    const double now = Engine::current()->time().realtimeSinceStartup;
    // The ad follows from the clock alone, without a turn counter: at 30 s the turn is 2, which
    // picks ad 2 of three or ad 0 of two. The network keeps `ads` non-empty for the modulo.
    const auto turn = static_cast<std::size_t>(std::floor(now / kBannerTurnSeconds));
    const HouseAd& ad = look.ads[turn % look.ads.size()];
    bannerCard_->colour = ad.colour;
    bannerPicture_->sprite = ad.picture;
    bannerTitle_->text = ad.title;
}

void HouseAdView::syncScreen(const LocalAdNetwork& network) {
    const auto& showing = network.showing();
    setActive(screen_, showing.has_value());
    if (!showing) return;
    const HouseAd& ad = network.look().ads[static_cast<std::size_t>(showing->ad)];
    header_->colour = ad.colour;
    picture_->sprite = ad.picture;
    title_->text = ad.title;
    message_->text = ad.message;

    const bool rewarded = showing->format == AdFormat::Rewarded;
    // Rounded up, so 2.1 seconds left reads as 3 and 0 appears only once the time has run out.
    const int left = static_cast<int>(std::ceil(network.secondsLeft()));
    setActive(progressBar_, rewarded);
    if (rewarded) {
        progress_->colour = ad.colour;
        // `elapsed` keeps growing while the finished ad stays open, hence the cap at 1; a length
        // of zero counts as full instead of being divided by.
        progress_->fillAmount =
            showing->length > 0.0
                ? static_cast<float>(std::min(1.0, showing->elapsed / showing->length))
                : 1.f;
        timer_->text = showing->earned ? "Reward earned! Close the ad to collect it."
                                       : "Reward in " + std::to_string(left) + " s";
    } else {
        timer_->text = "Advertisement";
    }
    const bool closable = network.canClose();
    closeButton_->getComponent<Button>()->interactable = closable;
    // The face shows the cross sprite, an "X" if the look has no such sprite, or the seconds left
    // while closing is barred. A rewarded ad can be closed throughout, so its countdown appears in
    // the timer line.
    const bool useIcon = closable && !network.look().closeSprite.empty();
    setActive(closeIcon_, useIcon);
    closeLabel_->text = useIcon ? "" : closable ? "X" : std::to_string(left);
}

}  // namespace qb
