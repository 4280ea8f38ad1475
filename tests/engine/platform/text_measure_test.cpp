// The window breaks a text's lines where the font file's measures say it will, so a check made
// without a window (engine/ui's font_file.h) sees the lines a player sees.
#include <gtest/gtest.h>

#include <algorithm>

#include "canvas_window.h"
#include "engine/ui/font_file.h"
#include "engine/ui/text.h"
#include "engine/ui/utf8.h"

namespace qb::platform {
namespace {

// Rows of dark ink in the rectangle [from, to) of a white picture.
struct Ink {
    int top = -1, bottom = -1;
    int height() const { return top < 0 ? 0 : top - bottom + 1; }
};
Ink inkIn(const FrameImage& image, glm::ivec2 from, glm::ivec2 to) {
    Ink ink;
    for (int y = from.y; y < to.y; ++y)
        for (int x = from.x; x < to.x; ++x)
            if (image.pixel(x, y).r < 128) {
                if (ink.bottom < 0) ink.bottom = y;
                ink.top = y;
            }
    return ink;
}

TEST(TextMeasure, TheWindowBreaksLinesWhereTheFontFileSays) {
    CanvasWindow window({3000.f, 3000.f});  // a white page under the text
    if (!window.platform)
        GTEST_SKIP() << "no GL context on SDL's offscreen driver: " << window.error;
    std::string error;
    const auto font = FontFile::open(kDefaultFontPath, error);
    ASSERT_NE(font, nullptr) << error;
    GameObject& line = window.engine.createObject("Line", &window.canvas.transform());
    auto& rect = line.addComponent<RectTransform>();
    auto& text = line.addComponent<Text>();
    text.colour = {0.f, 0.f, 0.f, 1.f};
    const float scale = window.canvas.getComponent<Canvas>()->scaleFactor();

    struct Case {
        const char* text;
        float linePixels;
    };
    // Sizes on both sides of the renderer's steps (whole pixels to 40, then pairs, then fours).
    for (const Case& c :
         {Case{"Two stars open the cake; three are best.", 19.75f}, Case{"Not enough coins", 37.9f},
          Case{"Wins to the next wheel spin", 20.5f}, Case{"AVA To: fell off!", 41.f},
          Case{"Mind the whisk!", 62.f}}) {
        const TextBox wide{
            c.linePixels, {5000.f, 3.f * c.linePixels}, TextAnchor::MiddleCenter, true};
        const float width = layOutText(decodeUtf8(c.text), wide, *font).lines.front().width;
        ASSERT_LT(width, 500.f) << c.text << " is for a wider window";
        for (float room : {width + 1.f, width - 1.f}) {
            SCOPED_TRACE(std::string(c.text) +
                         (room > width ? ", with room" : ", one pixel short"));
            text.text = c.text;
            text.fontSize = c.linePixels / scale;
            rect.setSizeDelta(glm::vec2(room, 3.f * c.linePixels) / scale);
            const TextBox box{
                c.linePixels, {room, 3.f * c.linePixels}, TextAnchor::MiddleCenter, true};
            EXPECT_EQ(layOutText(decodeUtf8(c.text), box, *font).lines.size(),
                      room > width ? 1u : 2u);

            ASSERT_TRUE(window.platform->pumpEvents(window.engine, window.engine.input()));
            window.engine.step();
            window.platform->render(window.engine);
            const FrameImage image = window.platform->readFrame();
            const glm::vec2 centre = glm::vec2(image.width, image.height) * 0.5f;
            const glm::vec2 half(0.5f * room + 8.f, 1.5f * c.linePixels);
            const glm::ivec2 from = glm::max(glm::ivec2(centre - half), glm::ivec2(0));
            const glm::ivec2 to =
                glm::min(glm::ivec2(centre + half), glm::ivec2(image.width, image.height));
            const Ink ink = inkIn(image, from, to);
            // One line's ink is shorter than its line; two lines' is taller than one line.
            if (room > width)
                EXPECT_LT(ink.height(), c.linePixels);
            else
                EXPECT_GT(ink.height(), 1.3f * c.linePixels);
        }
    }
}

}  // namespace
}  // namespace qb::platform
