/*
 * Carries a window's size, position and fullscreen flag from one run to the next as a small JSON
 * object. Saving writes a sibling file and renames it over the kept one; loading parses that file
 * and hands on its values only if they pass a range check. Failures end in a logged warning, not
 * an exception from the JSON parser.
 */
#include "window_place.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace qb::app {

namespace {
constexpr int kMaxSide = 16384;  // points; beyond any screen

// A negative position passes, as on a monitor left of the main one, down to -65536. A size of 0,
// the struct's default, does not.
bool sensible(const WindowPlace& p) {
    return p.size.x > 0 && p.size.y > 0 && p.size.x <= kMaxSide && p.size.y <= kMaxSide &&
           std::abs(p.position.x) <= 4 * kMaxSide && std::abs(p.position.y) <= 4 * kMaxSide;
}
}  // namespace

std::optional<WindowPlace> loadWindowPlace(const std::filesystem::path& dataDir) {
    const std::filesystem::path path = dataDir / kWindowPlaceFile;
    std::ifstream in(path);
    // No file, as on a first run, is not worth a warning.
    if (!in) return std::nullopt;
    try {
        const nlohmann::json j = nlohmann::json::parse(in);
        WindowPlace place{{j.at("x").get<int>(), j.at("y").get<int>()},
                          {j.at("width").get<int>(), j.at("height").get<int>()},
                          j.value("fullscreen", false)};
        if (sensible(place)) return place;
    } catch (const nlohmann::json::exception&) {
    }
    // Reached both by a parse error or missing key and by values out of range.
    log::warning(path.string() + " is not a window's size and place; the window opens as new");
    return std::nullopt;
}

void saveWindowPlace(const std::filesystem::path& dataDir, const WindowPlace& place) {
    const std::filesystem::path path = dataDir / kWindowPlaceFile;
    const std::filesystem::path temporary = path.string() + ".new";
    {
        std::ofstream out(temporary, std::ios::trunc);
        out << nlohmann::json{{"x", place.position.x},
                              {"y", place.position.y},
                              {"width", place.size.x},
                              {"height", place.size.y},
                              {"fullscreen", place.fullscreen}}
                   .dump()
            << "\n";
        if (!out) {
            log::warning("Cannot keep the window's size and place in " + temporary.string());
            // Skips the rename, so the place kept earlier stays.
            return;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, path, ec);
    if (ec) log::warning("Cannot keep the window's size and place in " + path.string());
}

}  // namespace qb::app
