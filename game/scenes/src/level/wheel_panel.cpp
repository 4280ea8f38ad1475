/*
 * Builds the fortune wheel under a given panel and wires its parts into the FortuneWheel component
 * that it returns. The sectors, with their coins and amounts, hang on one disc, which the
 * component gets as its rotation root; rim, hub and pointer are the disc's siblings, so turning it
 * leaves them still. The sector table sets the order of the pictures and of the wheel's items
 * alike.
 */
#include "level/wheel_panel.h"

#include <array>
#include <string>

#include "engine/audio/audio_source.h"
#include "game/art/icons.h"
#include "game/sound_recipes/game_sounds.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

constexpr float kWheelSize = 1120.f;

// The id serves twice, as the key to the amount on the label and as the id of the WheelItem, so
// the two cannot disagree.
struct Sector {
    const char* id;
    glm::vec4 tint;
};
// In the wheel's order: sector i faces the pointer while the turn is in [45 i, 45 (i + 1)).
constexpr std::array<Sector, 8> kSectors{{
    {"coins_10", colour::kPink},
    {"coins_25", colour::kButter},
    {"coins_5", colour::kMint},
    {"coins_50", colour::kSky},
    {"coins_15", colour::kCoral},
    {"coins_100", colour::kLavender},
    {"coins_20", colour::kMint},
    {"coins_30", colour::kButter},
}};

std::string labelOf(const char* id) {
    // The result is dereferenced directly, so each id in kSectors must be one that prizeOf knows.
    return std::to_string(*FortuneWheel::prizeOf(id));
}
}  // namespace

FortuneWheel& buildWheelPanel(qb::GameObject& panel) {
    qb::Transform& p = panel.transform();
    // Darker than a popup's dim: the wheel is the moment, the win panel waits behind it.
    widgets::dimLayer(p, "WheelDim", {0.231f, 0.184f, 0.290f, 0.82f});
    widgets::badge(p, "WheelTitle", Place::centre({0.f, 980.f}, {1000.f, 220.f}), "Spin the wheel!",
                   100.f, colour::kPink, false);

    qb::GameObject& root =
        widgets::element(p, "FortuneWheel", Place::centre({0.f, 120.f}, {kWheelSize, kWheelSize}));
    auto& wheel = root.addComponent<FortuneWheel>();
    wheel.SpinTheWheelPanel = panel;
    qb::Transform& r = root.transform();
    // Drawn from back to front: the cream rim reaches out farthest, the pink band covers its inner
    // part, and the disc comes on top.
    widgets::image(r, "Rim", Place::fill(-50.f), icon::kDisc, colour::kCream);
    widgets::image(r, "RimBand", Place::fill(-24.f), icon::kDisc, colour::kPink);
    qb::GameObject& disc = widgets::element(r, "WheelDisc", Place::fill());
    wheel.rotationRoot = disc;
    for (std::size_t i = 0; i < kSectors.size(); ++i) {
        const Sector& s = kSectors[i];
        qb::Image& picture = widgets::image(disc.transform(), "Sector" + std::to_string(i),
                                            Place::fill(), icon::kWheelSector, s.tint);
        // The half step puts a sector's middle, not its edge, on the angle: sector 0 sits at -22.5
        // degrees and sector 7 at -337.5. A turn of 22.5 thus brings the middle of sector 0 under
        // the pointer, halfway through its range of 0 to 45.
        picture.gameObject().transform().setLocalEulerAngles(
            {0.f, 0.f, -(static_cast<float>(i) + 0.5f) * 45.f});
        // Coin and amount are children of the sector, so their upward offsets of 410 and 290
        // follow its angle and stay inside the wheel's radius of 560.
        qb::Transform& pt = picture.gameObject().transform();
        widgets::image(pt, "Coin", Place::centre({0.f, 410.f}, {110.f, 110.f}), icon::kCoin);
        WheelItem item;
        item.id = s.id;
        item.image = picture;
        item.text = widgets::caption(pt, "Amount", Place::centre({0.f, 290.f}, {260.f, 110.f}),
                                     labelOf(s.id), 96.f, colour::kInk);
        wheel.items.push_back(std::move(item));
    }
    widgets::image(r, "Hub", Place::centre({0.f, 0.f}, {240.f, 240.f}), icon::kDisc,
                   colour::kCream);
    widgets::image(r, "HubStar", Place::centre({0.f, 4.f}, {150.f, 150.f}), icon::kStarFilled);
    // Centred 560 + 40 = 600 above the hub, its box reaches down to 505 and so overlaps the
    // sectors' outer edge.
    widgets::image(r, "Pointer", Place::centre({0.f, kWheelSize * 0.5f + 40.f}, {190.f, 190.f}),
                   icon::kArrowDown, colour::kInk);

    qb::Button& spin = widgets::candyButton(
        p, "SpinButton", Place::centre({0.f, -730.f}, {720.f, 250.f}),
        widgets::ButtonStyle::labelled(colour::kPink, icon::kPlay, "SPIN!", 110.f));
    widgets::bindClick(spin, wheel, &FortuneWheel::Spin);
    wheel.spinBTN = spin;

    auto& tick = root.addComponent<qb::AudioSource>();
    tick.clip = gameSound(GameSound::WheelTick);
    wheel.rotationSource = tick;
    return wheel;
}

}  // namespace quibbo
