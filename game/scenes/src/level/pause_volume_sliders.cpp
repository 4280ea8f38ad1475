/*
 * Stacks a music row above a sound effects row in one block, then joins both sliders to a bridge
 * component on that block. The bridge points at the sliders, and their change events call its
 * update methods.
 */
#include "level/pause_volume_sliders.h"

#include "game/art/icons.h"
#include "kit/menu_binding.h"
#include "kit/widgets.h"

namespace quibbo {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

qb::Slider& row(qb::Transform& block, const char* name, std::string_view sprite, float y,
                glm::vec4 tint) {
    qb::Image& bubble =
        widgets::image(block, std::string(name) + "Icon",
                       Place::centre({-360.f, y}, {150.f, 150.f}), icon::kButtonRound, tint);
    widgets::image(bubble.transform(), "Symbol", Place::centre({0.f, 6.f}, {96.f, 96.f}), sprite);
    // The icon ends at x = -360 + 75 = -285 and the slider starts at 90 - 320 = -230, so the two
    // stay clear of each other.
    return widgets::slider(block, name, Place::centre({90.f, y}, {640.f, 64.f}),
                           widgets::SliderStyle{.fill = tint});
}
}  // namespace

PauseVolumeBridge& addPauseVolumeSliders(qb::Transform& panel, glm::vec2 centre) {
    qb::GameObject& block =
        widgets::element(panel, "VolumeSliders", Place::centre(centre, {900.f, 380.f}));
    qb::Slider& music =
        row(block.transform(), "PauseMusicSlider", icon::kMusicOn, 95.f, colour::kPink);
    qb::Slider& sfx =
        row(block.transform(), "PauseSfxSlider", icon::kSpeakerOn, -95.f, colour::kMint);
    auto& bridge = block.addComponent<PauseVolumeBridge>();
    // Both pointers are set before the listeners go on, so no change event reaches a bridge that
    // lacks its sliders.
    bridge.musicSlider = &music;
    bridge.sfxSlider = &sfx;
    music.onValueChanged.addListener(withValue(bridge, &PauseVolumeBridge::UpdateMusic));
    sfx.onValueChanged.addListener(withValue(bridge, &PauseVolumeBridge::UpdateSFX));
    return bridge;
}

}  // namespace quibbo
