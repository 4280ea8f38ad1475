#pragma once
// The game's icon atlas, drawn by code: chunky anti-aliased pictures with soft drop shadows.
//
// Two kinds of sprite live in it:
// - coloured pictures shown as they are: the stars, the coin, the lock, the video mark and the
//   calendar's big-prize tiles;
// - white ones that the interface tints by its image colour: every symbol (arrows, pause,
//   play, home, restart, close, speaker, music, vibration), the page dots, the frames (panels,
//   buttons, slider parts, 9-sliced where they stretch), the particle and the blob shadow
//   (black, soft: tint its alpha only).
//
// Raised frames (panel, button, button_round, slider_handle) keep a lip and a shadow below
// their face, about a fifth of the sprite's height: centre content on the face, a little above
// the sprite's middle (at 44% from the top for the round ones).
//
// Built on first use, from any thread, and kept. Pixels are premultiplied alpha
// (see engine/render/sprite_atlas.h).

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

#include "engine/render/sprite_atlas.h"

namespace quibbo {

namespace icon {
inline constexpr std::string_view kStarFilled = "star_filled";
inline constexpr std::string_view kStarEmpty = "star_empty";
inline constexpr std::string_view kCoin = "coin";
inline constexpr std::string_view kLock = "lock";
inline constexpr std::string_view kVideo = "video";  // marks an offer that plays a video ad
inline constexpr std::string_view kArrowLeft = "arrow_left";
inline constexpr std::string_view kArrowRight = "arrow_right";
inline constexpr std::string_view kArrowUp = "arrow_up";
inline constexpr std::string_view kArrowDown = "arrow_down";
inline constexpr std::string_view kPause = "pause";
inline constexpr std::string_view kPlay = "play";
inline constexpr std::string_view kHome = "home";
inline constexpr std::string_view kRestart = "restart";
inline constexpr std::string_view kClose = "close";
inline constexpr std::string_view kSpeakerOn = "speaker_on";
inline constexpr std::string_view kSpeakerOff = "speaker_off";
inline constexpr std::string_view kMusicOn = "music_on";
inline constexpr std::string_view kMusicOff = "music_off";
inline constexpr std::string_view kVibrationOn = "vibration_on";
inline constexpr std::string_view kVibrationOff = "vibration_off";
inline constexpr std::string_view kDotFilled = "dot_filled";
inline constexpr std::string_view kDotEmpty = "dot_empty";
inline constexpr std::string_view kPanel = "panel";             // 9-sliced candy panel
inline constexpr std::string_view kPanelInset = "panel_inset";  // 9-sliced well inside a panel
inline constexpr std::string_view kButton = "button";           // 9-sliced, with a lip below
inline constexpr std::string_view kButtonRound = "button_round";
inline constexpr std::string_view kSliderTrack = "slider_track";  // 9-sliced along x
inline constexpr std::string_view kSliderFill = "slider_fill";    // 9-sliced along x
inline constexpr std::string_view kSliderHandle = "slider_handle";
inline constexpr std::string_view kParticle = "particle";
inline constexpr std::string_view kBlobShadow = "blob_shadow";
// One eighth of a wheel, pointing up from the sprite's centre, with a lighter rim: turned
// about the centre, eight of them make the fortune wheel.
inline constexpr std::string_view kWheelSector = "wheel_sector";
inline constexpr std::string_view kDisc = "disc";  // a plain round face, soft-shadowed
// The daily calendar's seventh tile, in colour (9-sliced): waiting, a later day, claimed.
inline constexpr std::string_view kBigPrizeReady = "big_prize_ready";
inline constexpr std::string_view kBigPrizeLater = "big_prize_later";
inline constexpr std::string_view kBigPrizeClaimed = "big_prize_claimed";
}  // namespace icon

// Every sprite name above, in that order.
std::span<const std::string_view> iconNames();

// Made once and kept for the run.
const qb::SpriteAtlas& iconAtlas();
// A copy of its own, read from the kept file or drawn (and kept) again: for a window, which
// uploads the pixels and then needs them no more.
qb::SpriteAtlas makeIconAtlas();

// Keeps the drawn atlas in `folder` and reads it from there in later runs of the same code
// (kept_icon_atlas.h); the app passes the user's cache folder before it first asks for the
// atlas. A folder that cannot be written costs only the drawing.
void keepIconAtlasIn(const std::filesystem::path& folder);

// The 9-slice border of a sprite in the atlas, known without drawing anything: the interface
// lays out the same with no window, where the atlas is never drawn. None for an unknown name.
std::optional<qb::SpriteBorder> iconBorder(std::string_view name);

}  // namespace quibbo
