/*
 * Builds the sprite atlas of the game's icons from one table that pairs each name with a drawing
 * and a border. The name list and the border lookup read the same table, so a new row reaches all
 * of them. When a folder has been set, the atlas is first looked for in a file there, named after
 * the key of the icon code; otherwise every icon is drawn, and the result is written for the next
 * run. The shared atlas is made on first use and then stays as it is, so the folder has to be set
 * before that.
 */
#include "game/art/icons.h"

#include <cstdio>
#include <functional>
#include <future>
#include <numbers>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "engine/core/kept_file.h"
#include "engine/core/worker_launch.h"
#include "game/art/kept_icon_atlas.h"
#include "icon_code_key.h"
#include "icon_drawings.h"

namespace quibbo {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

struct IconRecipe {
    // A view, so the text it points to must live as long as the table.
    std::string_view name;
    std::function<qb::raster::Canvas()> draw;
    qb::SpriteBorder border;
};

// In the order of the names in icons.h. Borders keep corners, rims and shadows unstretched.
const std::vector<IconRecipe>& recipes() {
    using namespace art;
    // Built once on first use. Drawings that take an argument are wrapped in a lambda to fit the
    // argument-free `draw`.
    static const std::vector<IconRecipe> list = {
        {icon::kStarFilled, starFilledIcon, {}},
        {icon::kStarEmpty, starEmptyIcon, {}},
        {icon::kCoin, coinIcon, {}},
        {icon::kLock, lockIcon, {}},
        {icon::kVideo, videoIcon, {}},
        {icon::kArrowLeft, [] { return arrowIcon(kPi); }, {}},
        {icon::kArrowRight, [] { return arrowIcon(0.f); }, {}},
        {icon::kArrowUp, [] { return arrowIcon(-kPi * 0.5f); }, {}},
        {icon::kArrowDown, [] { return arrowIcon(kPi * 0.5f); }, {}},
        {icon::kPause, pauseIcon, {}},
        {icon::kPlay, playIcon, {}},
        {icon::kHome, homeIcon, {}},
        {icon::kRestart, restartIcon, {}},
        {icon::kClose, closeIcon, {}},
        {icon::kSpeakerOn, [] { return speakerIcon(true); }, {}},
        {icon::kSpeakerOff, [] { return speakerIcon(false); }, {}},
        {icon::kMusicOn, [] { return musicIcon(true); }, {}},
        {icon::kMusicOff, [] { return musicIcon(false); }, {}},
        {icon::kVibrationOn, [] { return vibrationIcon(true); }, {}},
        {icon::kVibrationOff, [] { return vibrationIcon(false); }, {}},
        {icon::kDotFilled, [] { return dotIcon(true); }, {}},
        {icon::kDotEmpty, [] { return dotIcon(false); }, {}},
        {icon::kPanel, panelFrame, {64, 64, 64, 64}},
        {icon::kPanelInset, panelInsetFrame, {40, 40, 40, 40}},
        {icon::kButton, buttonFrame, {52, 48, 52, 44}},
        {icon::kButtonRound, roundButtonFrame, {}},
        {icon::kSliderTrack, sliderTrack, {26, 0, 26, 0}},
        {icon::kSliderFill, sliderFill, {26, 0, 26, 0}},
        {icon::kSliderHandle, sliderHandle, {}},
        {icon::kParticle, particleSprite, {}},
        {icon::kBlobShadow, blobShadowSprite, {}},
        {icon::kWheelSector, wheelSector, {}},
        {icon::kDisc, discSprite, {}},
        {icon::kBigPrizeReady, [] { return bigPrizeTile(BigPrizeLook::Ready); }, {56, 56, 56, 56}},
        {icon::kBigPrizeLater, [] { return bigPrizeTile(BigPrizeLook::Later); }, {56, 56, 56, 56}},
        {icon::kBigPrizeClaimed,
         [] { return bigPrizeTile(BigPrizeLook::Claimed); },
         {56, 56, 56, 56}},
    };
    return list;
}

// Empty means that atlases are neither read from disk nor written to it.
std::optional<std::filesystem::path>& keptIn() {
    static std::optional<std::filesystem::path> folder;
    return folder;
}

std::filesystem::path keptFile(const std::filesystem::path& folder) {
    // Sixteen hex digits and the closing zero. The padding gives every key a name of equal length,
    // which `keep` relies on to recognise its own files: key 0x1f gives
    // icons-000000000000001f.atlas.
    char key[17];
    std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(art::kIconCodeKey));
    return folder / (std::string("icons-") + key + ".atlas");
}

// An empty result is no error: `makeIconAtlas` then draws the icons.
std::optional<qb::SpriteAtlas> readKept(const std::filesystem::path& file) {
    auto contents = qb::kept_file::read(file, art::kIconCodeKey);
    if (!contents) return std::nullopt;
    return keptAtlas(contents->meta, std::move(contents->payload));
}

// Atlases of other code: never read again, so they go.
void keep(const std::filesystem::path& file, const qb::SpriteAtlas& atlas) {
    // A failed write returns before the clean-up, so older files go only once the new one is in
    // place.
    if (!qb::kept_file::write(file, art::kIconCodeKey, keptAtlasMeta(atlas),
                              qb::kept_file::bytesOf(atlas.pixels)))
        return;
    // With the error code, a folder that can't be opened gives an empty loop instead of an
    // exception.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(file.parent_path(), ec)) {
        const std::string name = entry.path().filename().string();
        // Length, start and end must all match what `keptFile` makes, so that other files in the
        // folder are left alone, as is the one just written.
        if (name.size() == file.filename().string().size() && name.starts_with("icons-") &&
            name.ends_with(".atlas") && entry.path() != file)
            std::filesystem::remove(entry.path(), ec);
    }
}

qb::SpriteAtlas draw() {
    // The drawings are pure and independent: one worker each, so that the window's first frame
    // waits for the slowest icon rather than for all of them.
    std::vector<std::future<qb::raster::Canvas>> drawings;
    // All drawings are launched before the first `get`; waiting inside this loop would run them
    // one after another. The second loop collects them by index, so the order in the builder
    // follows the table and not which worker finishes first. An exception from a drawing comes out
    // at its `get`.
    for (const IconRecipe& r : recipes()) drawings.push_back(std::async(qb::kWorkerLaunch, r.draw));
    qb::SpriteAtlasBuilder builder;
    for (std::size_t i = 0; i < drawings.size(); ++i)
        builder.add(std::string(recipes()[i].name), drawings[i].get(), recipes()[i].border);
    return builder.build();
}
}  // namespace

// Only notes the path; the disk is not touched until `makeIconAtlas` runs.
void keepIconAtlasIn(const std::filesystem::path& folder) {
    keptIn() = folder;
}

std::span<const std::string_view> iconNames() {
    // Static because the returned span points into it.
    static const std::vector<std::string_view> names = [] {
        std::vector<std::string_view> all;
        for (const IconRecipe& r : recipes()) all.push_back(r.name);
        return all;
    }();
    return names;
}

// An unknown name gives nothing, while a known icon that isn't stretched, such as the coin, gives
// its default border.
std::optional<qb::SpriteBorder> iconBorder(std::string_view name) {
    for (const IconRecipe& r : recipes())
        if (r.name == name) return r.border;
    return std::nullopt;
}

qb::SpriteAtlas makeIconAtlas() {
    const auto& folder = keptIn();
    if (!folder) return draw();
    const std::filesystem::path file = keptFile(*folder);
    if (auto kept = readKept(file)) return std::move(*kept);
    qb::SpriteAtlas drawn = draw();
    // The outcome of the write is not reported: if it fails, the drawn atlas is still returned and
    // a later run draws again.
    keep(file, drawn);
    return drawn;
}

const qb::SpriteAtlas& iconAtlas() {
    // Threads that arrive during the first call wait for it to finish, then share the same atlas.
    static const qb::SpriteAtlas atlas = makeIconAtlas();
    return atlas;
}

}  // namespace quibbo
