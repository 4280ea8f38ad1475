// Packing pictures into an atlas: each lands whole, apart from the others, where its rectangle
// and texture coordinates say.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "engine/render/sprite_atlas.h"

namespace qb {
namespace {

// A picture whose every pixel says which picture and where: red = x, green = y, blue = id.
raster::Canvas tagged(int width, int height, int id) {
    // Each pixel is filled as its own one-unit square with corner radius 0. Dividing by 255 makes
    // the stored bytes come back as the plain numbers x, y and id, so pictures must stay within
    // 256 pixels a side and ids within 255. The widest case below is 200.
    raster::Canvas canvas(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            canvas.fill(
                raster::roundedRect({float(x), float(y)}, {float(x + 1), float(y + 1)}, 0.f),
                {float(x) / 255.f, float(y) / 255.f, float(id) / 255.f, 1.f});
    return canvas;
}

struct PackCase {
    std::string name;
    std::vector<glm::ivec2> sizes;
};

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stand in the same namespace
// as PackCase. With it a failing case is reported by its name.
void PrintTo(const PackCase& c, std::ostream* os) {
    *os << c.name;
}

class PackingTest : public testing::TestWithParam<PackCase> {};

TEST_P(PackingTest, EveryPictureLandsWholeAndApart) {
    const PackCase& c = GetParam();
    SpriteAtlasBuilder builder(2);
    for (std::size_t i = 0; i < c.sizes.size(); ++i)
        builder.add("s" + std::to_string(i), tagged(c.sizes[i].x, c.sizes[i].y, int(i) + 1));
    const SpriteAtlas atlas = builder.build();

    EXPECT_TRUE(std::has_single_bit(unsigned(atlas.width)));
    EXPECT_TRUE(std::has_single_bit(unsigned(atlas.height)));
    // Four bytes a pixel. This is an ASSERT because the pixel reads further down rely on the
    // buffer having this size.
    ASSERT_EQ(atlas.pixels.size(), std::size_t(atlas.width) * std::size_t(atlas.height) * 4);
    ASSERT_EQ(atlas.sprites.size(), c.sizes.size());
    // One cell per atlas pixel: 0 is free, otherwise the index of the sprite that claimed it plus
    // one. That is why the message below prints cell - 1.
    std::vector<int> owner(std::size_t(atlas.width) * std::size_t(atlas.height), 0);
    for (std::size_t i = 0; i < c.sizes.size(); ++i) {
        // Looked up by the name given at add time, so the order in which the builder stores its
        // sprites does not matter.
        const Sprite* s = atlas.find("s" + std::to_string(i));
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(s->size, c.sizes[i]);
        // These four bounds are ASSERTs since the loops below index owner and the pixels from
        // them.
        ASSERT_GE(s->position.x, 0);
        ASSERT_GE(s->position.y, 0);
        ASSERT_LE(s->position.x + s->size.x, atlas.width);
        ASSERT_LE(s->position.y + s->size.y, atlas.height);
        // Claim the sprite with its padding; nobody else may stand there.
        for (int y = std::max(0, s->position.y - 1);
             y < std::min(atlas.height, s->position.y + s->size.y + 1); ++y)
            for (int x = std::max(0, s->position.x - 1);
                 x < std::min(atlas.width, s->position.x + s->size.x + 1); ++x) {
                // Claims reach one pixel out on each side, so two sprites need at least two free
                // pixels between them: one that ends before x = 10 claims column 10, and its
                // neighbour may start at 12, claiming column 11. Claims are clipped at the atlas
                // edge, where a sprite may sit flush.
                int& cell = owner[std::size_t(y) * std::size_t(atlas.width) + std::size_t(x)];
                ASSERT_EQ(cell, 0) << "sprites " << cell - 1 << " and " << i << " touch";
                cell = int(i) + 1;
            }
        for (int y = 0; y < s->size.y; ++y)
            for (int x = 0; x < s->size.x; ++x)
                ASSERT_EQ(atlas.pixel(s->position.x + x, s->position.y + y),
                          glm::u8vec4(x, y, i + 1, 255));
    }
}

// The last argument turns each case's name into the suffix of its test name, so names must be
// unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Atlases, PackingTest,
    testing::Values(PackCase{"One", {{20, 10}}},
                    PackCase{"SameSize", std::vector<glm::ivec2>(12, glm::ivec2(30, 30))},
                    PackCase{"Mixed",
                             {{100, 20}, {8, 60}, {33, 33}, {1, 1}, {64, 12}, {50, 50}, {7, 90}}},
                    PackCase{"OneWide", {{200, 4}, {10, 10}, {10, 10}}}),
    [](const auto& tested) { return tested.param.name; });

TEST(SpriteAtlasTest, TextureCoordinatesCountRowsFromTheTop) {
    SpriteAtlasBuilder builder(2);
    builder.add("panel", tagged(10, 20, 1), {3, 4, 5, 6});
    const SpriteAtlas atlas = builder.build();
    const Sprite* s = atlas.find("panel");
    ASSERT_NE(s, nullptr);
    // The four border numbers begin with the left and end with the top: 3 comes back as left, 6 as
    // top.
    EXPECT_EQ(s->border.left, 3);
    EXPECT_EQ(s->border.top, 6);
    const SpriteUv uv = atlas.uv(*s);
    const glm::vec2 size(float(atlas.width), float(atlas.height));
    // The sprite's position is its top row, so the bottom edge of this 20-pixel-high picture has
    // the larger v. At position (2, 2) in a 32 × 32 atlas, bottomLeft would be (2/32, 22/32) and
    // topRight (12/32, 2/32).
    EXPECT_EQ(uv.bottomLeft, glm::vec2(s->position.x, s->position.y + 20) / size);
    EXPECT_EQ(uv.topRight, glm::vec2(s->position.x + 10, s->position.y) / size);
    EXPECT_EQ(atlas.find("missing"), nullptr);
}

}  // namespace
}  // namespace qb
