// app_icon FILE.png SIZE: writes the game's icon (game/art/app_icon.h) as a PNG picture; the
// build makes the desktop's icon with it.
#include <charconv>
#include <cstdio>
#include <string_view>

#include "game/art/app_icon.h"
#include "png_file.h"

int main(int argc, char** argv) {
    int size = 0;
    const std::string_view text = argc == 3 ? argv[2] : "";
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (argc != 3 || ec != std::errc() || end != text.data() + text.size() || size < 16 ||
        size > 1024) {
        std::fprintf(stderr, "usage: app_icon FILE.png SIZE (16 to 1024 pixels)\n");
        return 2;
    }
    const std::string failure =
        quibbo::preview::writePng(argv[1], size, size, quibbo::appIconPixels(size));
    if (!failure.empty()) {
        std::fprintf(stderr, "app_icon: cannot write %s: %s\n", argv[1], failure.c_str());
        return 1;
    }
    return 0;
}
