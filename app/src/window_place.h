#pragma once
// The window's size and place between runs, in window.json in the data folder:
//   {"x": 120, "y": 40, "width": 490, "height": 1008, "fullscreen": false}
// Written when a windowed run ends (a fullscreen one keeps the windowed size and place it had),
// read at the next start. A file that cannot be read is one warning, and the window opens as
// it would without one.

#include <filesystem>
#include <optional>

#include <glm/vec2.hpp>

namespace qb::app {

inline constexpr const char* kWindowPlaceFile = "window.json";

struct WindowPlace {
    glm::ivec2 position{0};
    glm::ivec2 size{0};
    bool fullscreen = false;
    bool operator==(const WindowPlace&) const = default;
};

std::optional<WindowPlace> loadWindowPlace(const std::filesystem::path& dataDir);
// Through a temporary file and a rename, so a run killed meanwhile leaves the old one.
void saveWindowPlace(const std::filesystem::path& dataDir, const WindowPlace& place);

}  // namespace qb::app
