/*
 * Packs named pictures into one RGBA sheet and finds them again by name, as texture coordinates or
 * as single pixels. The builder collects entries, then build() sorts pointers to them by height,
 * lays them out at several widths through packRows and copies the pixels into the layout it keeps.
 * Positions come back in the sorted order, so that order must not change between packing and
 * copying. The entries are only read, so build() can run again after further adds.
 */
#include "engine/render/sprite_atlas.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cmath>
#include <cstring>

namespace qb {

// The result points into the atlas's own map, so it must not outlive the atlas; an unknown name
// gives null.
const Sprite* SpriteAtlas::find(std::string_view name) const {
    const auto it = sprites.find(name);
    return it == sprites.end() ? nullptr : &it->second;
}

SpriteUv SpriteAtlas::uv(const Sprite& sprite) const {
    const glm::vec2 size{static_cast<float>(width), static_cast<float>(height)};
    const glm::vec2 topLeft = glm::vec2(sprite.position) / size;
    const glm::vec2 bottomRight = glm::vec2(sprite.position + sprite.size) / size;
    // Rows count down from the top, so the first corner, left bottom, has the larger v. A 16x16
    // sprite at (0, 0) on a 64x32 sheet gives {0, 0.5} and {0.25, 0}.
    return {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}};
}

glm::u8vec4 SpriteAtlas::pixel(int x, int y) const {
    assert(x >= 0 && y >= 0 && x < width && y < height && "pixel outside the atlas");
    const std::size_t at = (std::size_t(y) * std::size_t(width) + std::size_t(x)) * 4;
    return {pixels[at], pixels[at + 1], pixels[at + 2], pixels[at + 3]};
}

void SpriteAtlasBuilder::add(std::string name, const raster::Canvas& picture, SpriteBorder border) {
    assert(std::none_of(entries_.begin(), entries_.end(),
                        [&](const Entry& e) { return e.name == name; }) &&
           "sprite name added twice");
    entries_.push_back(
        {std::move(name), picture.width(), picture.height(), picture.rgba8(), border});
}

namespace {

struct Packing {
    int width = 0, height = 0;
    std::vector<glm::ivec2> positions;  // in the order given
};

// Shelves from the top: each row takes pictures left to right until the next does not fit.
template <class Entries>
Packing packRows(const Entries& order, int width, int padding) {
    Packing packing;
    packing.width = width;
    int x = padding, y = padding, rowHeight = 0;
    for (const auto* e : order) {
        // The right-hand padding counts too: at width 64 and padding 2, a 30 wide picture moves x
        // from 2 to 34, and a second one needs 34 + 30 + 2 = 66, so it starts a new row.
        if (x + e->width + padding > width) {
            x = padding;
            y += rowHeight + padding;
            rowHeight = 0;
        }
        packing.positions.push_back({x, y});
        x += e->width + padding;
        rowHeight = std::max(rowHeight, e->height);
    }
    packing.height = int(std::bit_ceil(unsigned(std::max(1, y + rowHeight + padding))));
    return packing;
}

}  // namespace

SpriteAtlas SpriteAtlasBuilder::build() const {
    std::vector<const Entry*> order;
    int widest = 1;
    for (const Entry& e : entries_) {
        order.push_back(&e);
        // Padding on both sides, so even the widest picture fits a row by itself.
        widest = std::max(widest, e.width + 2 * padding_);
    }
    // Tallest first keeps similar heights together in a row; the stable sort leaves equal heights
    // in the order they were added.
    std::stable_sort(order.begin(), order.end(),
                     [](const Entry* a, const Entry* b) { return a->height > b->height; });

    // The power-of-two width that wastes least, the squarer sheet on a tie.
    Packing best;
    for (unsigned width = std::bit_ceil(unsigned(widest)); width <= 16384; width *= 2) {
        Packing candidate = packRows(order, int(width), padding_);
        const bool tallerThanWide = candidate.height > candidate.width;
        const long area = long(candidate.width) * candidate.height;
        const long bestArea = long(best.width) * best.height;
        if (best.width == 0 || area < bestArea ||
            (area == bestArea &&
             std::max(candidate.width, candidate.height) < std::max(best.width, best.height)))
            best = std::move(candidate);
        if (!tallerThanWide) break;  // wider only adds empty columns
    }

    SpriteAtlas atlas;
    atlas.width = best.width;
    atlas.height = best.height;
    // Padding and unused space stay transparent black.
    atlas.pixels.assign(std::size_t(atlas.width) * std::size_t(atlas.height) * 4, 0);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const Entry* e = order[i];
        const glm::ivec2 at = best.positions[i];
        atlas.sprites[e->name] = {at, {e->width, e->height}, e->border};
        // Copied row by row because a sheet row is usually longer than a picture row.
        for (int row = 0; row < e->height; ++row)
            std::memcpy(&atlas.pixels[(std::size_t(at.y + row) * std::size_t(atlas.width) +
                                       std::size_t(at.x)) *
                                      4],
                        &e->pixels[std::size_t(row) * std::size_t(e->width) * 4],
                        std::size_t(e->width) * 4);
    }
    return atlas;
}

}  // namespace qb
