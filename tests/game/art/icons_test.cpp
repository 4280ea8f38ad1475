// The icon atlas: every sprite the interface asks for is there, drawn, inside the atlas and
// clear of its edges; tintable sprites are pure grey; arrows point the way they are named.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <tuple>

#include "game/art/icons.h"

namespace quibbo {
namespace {

// x and y count from the sprite's own corner; adding its position turns them into atlas pixels.
float alphaAt(const qb::SpriteAtlas& atlas, const qb::Sprite& s, int x, int y) {
    return float(atlas.pixel(s.position.x + x, s.position.y + y).a) / 255.f;
}

// A helper that returns a value cannot use ASSERT, so a missing name is recorded as a failure and
// a blank sprite comes back, static so that the reference outlives the call.
const qb::Sprite& sprite(std::string_view name) {
    const qb::Sprite* s = iconAtlas().find(name);
    EXPECT_NE(s, nullptr) << name;
    static const qb::Sprite none;
    return s ? *s : none;
}

// The sprites expected to carry their own colours. A new coloured icon must be listed here, or the
// grey check below fails on it.
bool coloured(std::string_view name) {
    return name == icon::kStarFilled || name == icon::kStarEmpty || name == icon::kCoin ||
           name == icon::kLock || name == icon::kVideo || name == icon::kBigPrizeReady ||
           name == icon::kBigPrizeLater || name == icon::kBigPrizeClaimed;
}

TEST(IconAtlasTest, HoldsEveryNamedSpriteDrawnInsideTheAtlas) {
    const qb::SpriteAtlas& atlas = iconAtlas();
    ASSERT_EQ(atlas.sprites.size(), iconNames().size());
    for (std::string_view name : iconNames()) {
        const qb::Sprite& s = sprite(name);
        // These checks stop the test at once, because the pixel loops below would otherwise read
        // outside the atlas.
        ASSERT_GT(s.size.x, 0) << name;
        ASSERT_LE(s.position.x + s.size.x, atlas.width) << name;
        ASSERT_LE(s.position.y + s.size.y, atlas.height) << name;
        int solid = 0;
        float edge = 0.f;
        for (int y = 0; y < s.size.y; ++y)
            for (int x = 0; x < s.size.x; ++x) {
                const float a = alphaAt(atlas, s, x, y);
                solid += a >= 0.5f;
                if (x == 0 || y == 0 || x == s.size.x - 1 || y == s.size.y - 1)
                    edge = std::max(edge, a);
            }
        // Pixels at least half opaque must cover more than a fiftieth of the sprite: one of 64 by
        // 64 needs 82, as 4096 / 50 rounds down to 81.
        EXPECT_GT(solid, s.size.x * s.size.y / 50) << name << " is nearly empty";
        // On the outer ring an alpha of 5 out of 255 (0.0196) still passes; 6 (0.0235) fails.
        EXPECT_LT(edge, 0.02f) << name << " is cut off at its edge";
    }
}

// The interface slices its frames by these borders without drawing the atlas.
TEST(IconAtlasTest, BordersAreKnownWithoutDrawingAndMatchTheAtlas) {
    for (std::string_view name : iconNames()) {
        const std::optional<qb::SpriteBorder> border = iconBorder(name);
        ASSERT_TRUE(border) << name;
        const qb::SpriteBorder& drawn = sprite(name).border;
        EXPECT_EQ(std::tie(border->left, border->bottom, border->right, border->top),
                  std::tie(drawn.left, drawn.bottom, drawn.right, drawn.top))
            << name;
    }
    EXPECT_FALSE(iconBorder("no_such_icon"));
}

TEST(IconAtlasTest, TintableSpritesAreGreyAndItemsAreColoured) {
    const qb::SpriteAtlas& atlas = iconAtlas();
    for (std::string_view name : iconNames()) {
        const qb::Sprite& s = sprite(name);
        int maxSpread = 0;
        for (int y = 0; y < s.size.y; ++y)
            for (int x = 0; x < s.size.x; ++x) {
                const glm::u8vec4 p = atlas.pixel(s.position.x + x, s.position.y + y);
                // The byte channels widen to int before the subtraction, so a negative difference
                // does not wrap. Red and blue are compared only through green: two spreads of 1
                // let them differ by 2.
                maxSpread = std::max({maxSpread, std::abs(p.r - p.g), std::abs(p.g - p.b)});
            }
        if (coloured(name))
            EXPECT_GT(maxSpread, 20) << name;
        else
            EXPECT_LE(maxSpread, 1) << name;
    }
}

TEST(IconAtlasTest, FramesStretchBetweenBordersThatFitThem) {
    for (std::string_view name :
         {icon::kPanel, icon::kPanelInset, icon::kButton, icon::kSliderTrack, icon::kSliderFill}) {
        const qb::Sprite& s = sprite(name);
        EXPECT_GT(s.border.left + s.border.right, 0) << name;
        // The borders must leave at least one pixel between them to stretch: in a width of 32,
        // left and right may add up to 31 at most.
        EXPECT_LT(s.border.left + s.border.right, s.size.x) << name;
        EXPECT_LT(s.border.top + s.border.bottom, s.size.y) << name;
    }
}

// Where the arrowhead is: it is wider than the shaft, so the outermost opaque rows (for a
// sideways arrow) or columns (for an upright one) belong to it.
glm::vec2 headDirection(std::string_view name) {
    const qb::SpriteAtlas& atlas = iconAtlas();
    const qb::Sprite& s = sprite(name);
    // The box starts inside out, so the first opaque pixel sets both corners. With no such pixel
    // the loops further down do not run and the result is zero.
    glm::ivec2 lo(s.size), hi(-1);
    for (int y = 0; y < s.size.y; ++y)
        for (int x = 0; x < s.size.x; ++x)
            if (alphaAt(atlas, s, x, y) > 0.9f) {
                lo = glm::min(lo, glm::ivec2(x, y));
                hi = glm::max(hi, glm::ivec2(x, y));
            }
    const glm::vec2 middle = glm::vec2(lo + hi) * 0.5f;
    glm::vec2 sum(0.f);
    int count = 0;
    // Two pixels below the top of the box, the row through a right arrow meets the upper corner of
    // its head, so the pixels found lie right of the middle. The column scan does the same for
    // upright arrows.
    for (int x = lo.x; x <= hi.x; ++x)
        if (alphaAt(atlas, s, x, lo.y + 2) > 0.9f) sum.x += float(x) - middle.x, ++count;
    for (int y = lo.y; y <= hi.y; ++y)
        if (alphaAt(atlas, s, lo.x + 2, y) > 0.9f) sum.y += float(y) - middle.y, ++count;
    // Both scans share one count, so only the sign and rough size of the result mean anything. The
    // max keeps an empty scan from dividing by zero.
    return sum / float(std::max(count, 1));
}

TEST(IconAtlasTest, ArrowsPointTheWayTheyAreNamed) {
    // Picture rows run down, so "up" is towards smaller y.
    EXPECT_GT(headDirection(icon::kArrowRight).x, 1.f);
    EXPECT_LT(headDirection(icon::kArrowLeft).x, -1.f);
    EXPECT_LT(headDirection(icon::kArrowUp).y, -1.f);
    EXPECT_GT(headDirection(icon::kArrowDown).y, 1.f);
}

}  // namespace
}  // namespace quibbo
