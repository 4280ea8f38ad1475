// The kept icon atlas: read back it is the drawn atlas exactly; a description that is not of
// these icons (a sprite missing, added, moved outside, re-bordered, or cut bytes) is refused.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <vector>

#include "game/art/icons.h"
#include "game/art/kept_icon_atlas.h"

namespace quibbo {
namespace {

// Puts the drawn icon atlas through its kept form, a description from keptAtlasMeta beside a raw
// copy of the pixels, and checks which pairs keptAtlas takes back. The untouched pair has to give
// the same atlas, compared field by field. The other test changes a copy of the atlas and makes
// both parts from that copy, then cuts or lengthens the description alone. pixelsOf copies the
// bytes out, so the kept half does not depend on the atlas it came from.
qb::kept_file::Bytes pixelsOf(const qb::SpriteAtlas& atlas) {
    const auto bytes = qb::kept_file::bytesOf(atlas.pixels);
    return {bytes.begin(), bytes.end()};
}

TEST(KeptIconAtlas, ReadsBackAsTheDrawnAtlasExactly) {
    const qb::SpriteAtlas& drawn = iconAtlas();
    const auto kept = keptAtlas(keptAtlasMeta(drawn), pixelsOf(drawn));
    ASSERT_TRUE(kept);
    EXPECT_EQ(kept->width, drawn.width);
    EXPECT_EQ(kept->height, drawn.height);
    EXPECT_EQ(kept->pixels, drawn.pixels);
    // Equal counts, together with the lookup of each drawn name below, rule out a sprite that is
    // in the kept atlas alone.
    ASSERT_EQ(kept->sprites.size(), drawn.sprites.size());
    for (const auto& [name, s] : drawn.sprites) {
        SCOPED_TRACE(name);
        const qb::Sprite* k = kept->find(name);
        ASSERT_NE(k, nullptr);
        EXPECT_EQ(k->position, s.position);
        EXPECT_EQ(k->size, s.size);
        // A comparison of the raw bytes leaves no tolerance: the border has to come back bit for
        // bit.
        EXPECT_EQ(std::memcmp(&k->border, &s.border, sizeof s.border), 0);
    }
}

TEST(KeptIconAtlas, RefusesWhatIsNotTheAtlasOfTheseIcons) {
    const qb::SpriteAtlas& drawn = iconAtlas();
    struct Case {
        const char* what;
        std::function<void(qb::SpriteAtlas&)> change;
    };
    const std::vector<Case> cases{
        {"a sprite missing", [](auto& a) { a.sprites.erase(std::string(icon::kCoin)); }},
        {"a sprite added", [](auto& a) { a.sprites["extra"] = a.sprites.begin()->second; }},
        {"a sprite outside",
         [](auto& a) { a.sprites[std::string(icon::kLock)].position.x = a.width; }},
        {"a sprite of no size",
         [](auto& a) {
             // One side of 0 is enough to be refused, even with a height of 4.
             a.sprites[std::string(icon::kLock)].size = {0, 4};
         }},
        {"another border", [](auto& a) { a.sprites[std::string(icon::kPanel)].border.left = 3; }},
        {"pixels missing", [](auto& a) { a.pixels.resize(a.pixels.size() - 4); }},
        {"a wider atlas than its pixels", [](auto& a) { a.width *= 2; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh copy for each case, because iconAtlas() hands out a const atlas and the changes
        // must not pile up.
        qb::SpriteAtlas changed = drawn;
        c.change(changed);
        EXPECT_FALSE(keptAtlas(keptAtlasMeta(changed), pixelsOf(changed)));
    }
    qb::kept_file::Bytes meta = keptAtlasMeta(drawn);
    // The cuts leave nothing, 7 bytes, half, and all but the last byte.
    for (const std::size_t cut : {std::size_t{0}, std::size_t{7}, meta.size() / 2, meta.size() - 1})
        EXPECT_FALSE(
            keptAtlas({meta.begin(), meta.begin() + static_cast<long>(cut)}, pixelsOf(drawn)))
            << "cut to " << cut << " bytes";
    meta.push_back(std::byte{0});
    EXPECT_FALSE(keptAtlas(meta, pixelsOf(drawn))) << "a byte too many";
}

}  // namespace
}  // namespace quibbo
