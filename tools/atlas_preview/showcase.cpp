/*
 * Paints sprites of an atlas onto a software canvas and returns the result as a Picture. Both
 * showcase and spriteSheet start a Screen with a gradient, put sprites over it and take the bytes
 * at the end; each drawn pixel goes through slice, which finds its place in the sprite, and
 * sample, which reads the atlas there. The blending relies on atlas colours premultiplied by
 * alpha, which straightAlpha undoes. Later draws cover earlier ones, so the order of calls is part
 * of the layout.
 */
#include "showcase.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "game/art/icons.h"

namespace quibbo::preview {
namespace {

// An opaque canvas of float colours, rows from the top. Values stay unrounded and unclamped until
// picture(), so stacked blends do not pile up rounding errors.
class Screen {
  public:
    Screen(int width, int height, glm::vec3 top, glm::vec3 bottom)
        : width_(width), height_(height) {
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                pixels_.push_back(glm::mix(top, bottom, float(y) / float(height)));
    }

    void rect(glm::vec2 at, glm::vec2 size, glm::vec3 colour) {
        for (int y = int(at.y); y < int(at.y + size.y); ++y)
            for (int x = int(at.x); x < int(at.x + size.x); ++x)
                if (x >= 0 && y >= 0 && x < width_ && y < height_)
                    pixels_[std::size_t(y * width_ + x)] = colour;
    }

    // Draws a sprite over [at, at + size), 9-sliced by its borders, multiplied by `tint`.
    void sprite(const qb::SpriteAtlas& atlas, std::string_view name, glm::vec2 at, glm::vec2 size,
                glm::vec4 tint = glm::vec4(1.f)) {
        const qb::Sprite* s = atlas.find(name);
        if (!s) return;
        // Atlas texels are premultiplied, so the tint must be too: a tint of alpha 0.5 has to
        // halve the colour as well as the coverage.
        const glm::vec4 premultipliedTint(glm::vec3(tint) * tint.a, tint.a);
        for (int y = 0; y < int(size.y); ++y) {
            for (int x = 0; x < int(size.x); ++x) {
                const int px = int(at.x) + x, py = int(at.y) + y;
                if (px < 0 || py < 0 || px >= width_ || py >= height_) continue;
                // The half samples at pixel centres, so a sprite drawn at its own size maps each
                // pixel onto one texel without blur.
                const float sx = slice(float(x) + 0.5f, size.x, float(s->size.x), s->border.left,
                                       s->border.right);
                const float sy = slice(float(y) + 0.5f, size.y, float(s->size.y), s->border.top,
                                       s->border.bottom);
                const glm::vec4 c = sample(atlas, *s, sx, sy) * premultipliedTint;
                glm::vec3& dst = pixels_[std::size_t(py * width_ + px)];
                dst = glm::vec3(c) + dst * (1.f - c.a);
            }
        }
    }

    Picture picture() const {
        Picture out{width_, height_, {}};
        for (const glm::vec3& p : pixels_) {
            for (int k = 0; k < 3; ++k)
                out.rgba.push_back(std::uint8_t(std::lround(std::clamp(p[k], 0.f, 1.f) * 255.f)));
            // Blending onto an opaque ground stays opaque, whatever alpha the sprites have.
            out.rgba.push_back(255);
        }
        return out;
    }

  private:
    // Where in the sprite a point of the drawn size falls: borders keep their pixels.
    static float slice(float d, float drawn, float source, int lead, int trail) {
        if (lead + trail == 0) return d * source / drawn;
        // Drawn smaller than its two borders together, a sprite has both shrunk alike: 20 pixels
        // for borders of 20 and 20 give 0.5, so d = 5 reads source 10.
        const float fit = std::min(1.f, drawn / float(lead + trail));
        if (d < float(lead) * fit) return d / fit;
        if (d > drawn - float(trail) * fit) return source - (drawn - d) / fit;
        // Only the middle stretches: a source of 64 with borders of 20 and 20, drawn 200 wide,
        // leaves 160 pixels for 24 texels, so d = 100 reads 20 + 80 / 160 * 24 = 32.
        const float middle = drawn - float(lead + trail) * fit;
        return float(lead) + (d - float(lead) * fit) / middle * (source - float(lead + trail));
    }

    // Bilinear read at a point in sprite pixels. Clamping to the sprite's own texels keeps its
    // neighbours in the atlas from bleeding into its edges. An sx of 3.25 gives fx 2.75: a quarter
    // of texel 2 and three quarters of texel 3.
    static glm::vec4 sample(const qb::SpriteAtlas& atlas, const qb::Sprite& s, float sx, float sy) {
        const float fx = std::clamp(sx - 0.5f, 0.f, float(s.size.x - 1));
        const float fy = std::clamp(sy - 0.5f, 0.f, float(s.size.y - 1));
        const int x0 = int(fx), y0 = int(fy);
        const int x1 = std::min(x0 + 1, s.size.x - 1), y1 = std::min(y0 + 1, s.size.y - 1);
        const auto at = [&](int x, int y) {
            return glm::vec4(atlas.pixel(s.position.x + x, s.position.y + y)) / 255.f;
        };
        const float tx = fx - float(x0), ty = fy - float(y0);
        return glm::mix(glm::mix(at(x0, y0), at(x1, y0), tx), glm::mix(at(x0, y1), at(x1, y1), tx),
                        ty);
    }

    int width_, height_;
    std::vector<glm::vec3> pixels_;
};

glm::vec4 hex(std::uint32_t c, float alpha = 1.f) {
    return {float((c >> 16) & 0xff) / 255.f, float((c >> 8) & 0xff) / 255.f,
            float(c & 0xff) / 255.f, alpha};
}

}  // namespace

Picture showcase(const qb::SpriteAtlas& atlas) {
    namespace i = icon;
    Screen screen(960, 720, {0.62f, 0.86f, 0.95f}, {0.98f, 0.88f, 0.93f});
    const glm::vec4 white(1.f);

    // A level-complete panel: stars, a well of level buttons, three action buttons.
    screen.sprite(atlas, i::kPanel, {40, 60}, {540, 600}, hex(0xff8fb8));
    screen.sprite(atlas, i::kStarFilled, {130, 20}, {112, 112});
    screen.sprite(atlas, i::kStarFilled, {250, 4}, {128, 128});
    screen.sprite(atlas, i::kStarEmpty, {386, 20}, {112, 112});
    screen.sprite(atlas, i::kPanelInset, {90, 150}, {440, 300}, hex(0xff8fb8));
    // Four buttons to a row: k = 5 falls in column 1 of row 1, at (212, 304), and is the first of
    // the three locked ones.
    for (int k = 0; k < 8; ++k) {
        const glm::vec2 at(110.f + float(k % 4) * 102.f, 170.f + float(k / 4) * 134.f);
        const bool locked = k >= 5;
        screen.sprite(atlas, i::kButton, at, {96, 112}, locked ? hex(0xb9b2c8) : hex(0x7fd8a6));
        if (locked)
            screen.sprite(atlas, i::kLock, at + glm::vec2(18, 16), {60, 60});
        else
            screen.sprite(atlas, i::kStarFilled, at + glm::vec2(24, 20), {48, 48});
    }
    const std::string_view actions[] = {i::kHome, i::kRestart, i::kPlay};
    const std::uint32_t tints[] = {0x8ecdf5, 0xffc35c, 0x7fd8a6};
    for (int k = 0; k < 3; ++k) {
        const glm::vec2 at(86.f + 156.f * float(k), 480.f);
        screen.sprite(atlas, i::kButtonRound, at, {136, 136}, hex(tints[k]));
        screen.sprite(atlas, actions[k], at + glm::vec2(32, 24), {72, 72}, white);
    }

    // A settings column: toggles, a slider, page dots, coins.
    screen.sprite(atlas, i::kButton, {610, 40}, {320, 120}, hex(0xffc35c));
    screen.sprite(atlas, i::kCoin, {636, 56}, {76, 76});
    screen.sprite(atlas, i::kPause, {820, 58}, {72, 72}, white);
    const std::string_view toggles[] = {i::kSpeakerOn, i::kSpeakerOff,  i::kMusicOn,
                                        i::kMusicOff,  i::kVibrationOn, i::kVibrationOff};
    for (int k = 0; k < 6; ++k) {
        const glm::vec2 at(610.f + float(k % 3) * 108.f, 180.f + float(k / 3) * 112.f);
        screen.sprite(atlas, i::kButtonRound, at, {104, 104},
                      k % 2 ? hex(0xc3b1f2) : hex(0x8ecdf5));
        screen.sprite(atlas, toggles[k], at + glm::vec2(24, 18), {56, 56}, white);
    }
    screen.sprite(atlas, i::kSliderTrack, {610, 420}, {320, 48}, hex(0x8c6fbf));
    screen.sprite(atlas, i::kSliderFill, {610, 420}, {210, 48}, hex(0x7fd8a6));
    // The handle is centred on the end of the fill: 610 + 210 = 820 = 776 + 88 / 2. Change the
    // fill's width and this must move along.
    screen.sprite(atlas, i::kSliderHandle, {776, 396}, {88, 88});
    for (int k = 0; k < 5; ++k)
        screen.sprite(atlas, k == 1 ? i::kDotFilled : i::kDotEmpty,
                      {690.f + 34.f * float(k), 500.f}, {32, 32}, hex(0x8c6fbf));

    // Every symbol white on a dark strip, arrows included, plus the soft sprites.
    screen.rect({600, 550}, {360, 170}, {0.33f, 0.27f, 0.45f});
    const std::string_view symbols[] = {i::kArrowLeft, i::kArrowRight, i::kArrowUp,   i::kArrowDown,
                                        i::kClose,     i::kParticle,   i::kBlobShadow};
    // Index 5 is the particle, the one symbol here that gets a colour; reordering the list moves
    // the tint.
    for (int k = 0; k < 7; ++k)
        screen.sprite(atlas, symbols[k], {610.f + float(k % 4) * 86.f, 560.f + float(k / 4) * 80.f},
                      {72, 72}, k == 5 ? hex(0xffe46b) : white);
    return screen.picture();
}

Picture spriteSheet(const qb::SpriteAtlas& atlas, int zoom) {
    const int tile = 200 * zoom, columns = 6;
    // Rounds up so that a part-filled last row still gets its tiles: 13 sprites make 3 rows.
    const int rows = (int(atlas.sprites.size()) + columns - 1) / columns;
    Screen screen(columns * tile, rows * tile, {0.36f, 0.3f, 0.48f}, {0.3f, 0.25f, 0.4f});
    int k = 0;
    for (const auto& [name, sprite] : atlas.sprites) {
        // Each sprite is centred in its tile: one of 128 pixels at zoom 2 covers 256 of 400 and
        // starts 72 in. Above 200 source pixels it would spill into its neighbours.
        const glm::vec2 size = glm::vec2(sprite.size * zoom);
        const glm::vec2 cell(float(k % columns * tile), float(k / columns * tile));
        screen.sprite(atlas, name, cell + (glm::vec2(float(tile)) - size) * 0.5f, size);
        ++k;
    }
    return screen.picture();
}

Picture straightAlpha(const qb::SpriteAtlas& atlas) {
    Picture out{atlas.width, atlas.height, atlas.pixels};
    for (std::size_t p = 0; p + 3 < out.rgba.size(); p += 4) {
        const int a = out.rgba[p + 3];
        // Divides the colour by its alpha, rounding to nearest: 64 at alpha 128 becomes (64 * 255
        // + 64) / 128 = 128. Alpha 0 has no colour to recover and would divide by zero; the cap
        // holds a channel brighter than its alpha at 255.
        for (std::size_t k = 0; k < 3; ++k)
            out.rgba[p + k] =
                a == 0 ? 0 : std::uint8_t(std::min(255, (out.rgba[p + k] * 255 + a / 2) / a));
    }
    return out;
}

}  // namespace quibbo::preview
