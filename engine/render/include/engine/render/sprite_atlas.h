#pragma once
// SpriteAtlas: many small pictures packed into one RGBA8 image, each found by name, with the
// 9-slice borders of the ones that stretch (panel frames, buttons, slider bars).
//
// Pixels are premultiplied alpha (colour already multiplied by its alpha), rows from the top.
// Blend them with (ONE, ONE_MINUS_SRC_ALPHA); a tint multiplies all four channels by
// (r·a, g·a, b·a, a) of the tint. Transparent padding keeps neighbours out of filtering.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/canvas_raster.h"

namespace qb {

// Pixels at each side of a sprite that keep their size when it is stretched.
struct SpriteBorder {
    int left = 0, bottom = 0, right = 0, top = 0;
};

struct Sprite {
    glm::ivec2 position{0};  // top-left pixel in the atlas
    glm::ivec2 size{0};
    SpriteBorder border;
};

// Texture coordinates of a sprite in a texture uploaded from row 0 (the top) upwards, so that
// t = 0 is the atlas's top row: the corners to put on a quad's bottom-left and top-right.
struct SpriteUv {
    glm::vec2 bottomLeft{0.f}, topRight{0.f};
};

struct SpriteAtlas {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;  // width × height × RGBA8, premultiplied
    std::map<std::string, Sprite, std::less<>> sprites;

    const Sprite* find(std::string_view name) const;  // null when there is none
    SpriteUv uv(const Sprite& sprite) const;
    // Premultiplied RGBA of one atlas pixel, 0 to 255.
    glm::u8vec4 pixel(int x, int y) const;
};

// Collects pictures and packs them in rows, tallest first, into power-of-two sides.
class SpriteAtlasBuilder {
  public:
    explicit SpriteAtlasBuilder(int padding = 2) : padding_(padding) {}
    // Names are unique; adding one twice is a programming error.
    void add(std::string name, const raster::Canvas& picture, SpriteBorder border = {});
    SpriteAtlas build() const;

  private:
    struct Entry {
        std::string name;
        int width, height;
        std::vector<std::uint8_t> pixels;
        SpriteBorder border;
    };
    int padding_;
    std::vector<Entry> entries_;
};

}  // namespace qb
