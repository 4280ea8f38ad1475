#pragma once
// How the app wants its window. The app parses `--window WxH` and `--fullscreen` into this.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/font_file.h"

namespace qb::platform {

struct WindowOptions {
    std::string title = "Quibbo";
    int width = 540;  // window size in screen points; a high-DPI drawable has more pixels
    // On a real screen the size shrinks, shape kept, to fit the screen's usable part (see
    // window_fit.h); the offscreen driver has no screen and keeps it.
    int height = 1110;
    // Its top-left corner on the desktop, when it is still on a screen; else centred.
    std::optional<glm::ivec2> position;
    bool fullscreen = false;  // borderless, at the desktop's resolution
    bool resizable = true;
    // Renders without a display through SDL's offscreen driver (EGL): tests, benchmarks,
    // screenshots on a server. SDL_VIDEODRIVER=offscreen in the environment does the same.
    bool offscreen = false;
    // Smooths mesh edges where the driver has it; off by default because a software GL pays
    // for it in start-up time and memory.
    int multisamples = 0;
    bool vsync = true;
    // Asks for GLES 3.0 before GL 3.3 core (what phones have); either works everywhere the
    // shaders run, so this is for devices and for checking that both draw alike.
    bool gles = false;
    // The interface's font; when it cannot be read, texts use a built-in bitmap font.
    std::string fontPath = kDefaultFontPath;
    // The window's icon in the task bar and the title: iconSize × iconSize straight-alpha RGBA8
    // rows from the top; none when empty.
    std::vector<std::uint8_t> iconRgba;
    int iconSize = 0;
};

}  // namespace qb::platform
