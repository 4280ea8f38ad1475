// A window opens inside the screen, shape kept, and where it was left while that is on a screen.
#include <gtest/gtest.h>

#include "engine/platform/window_fit.h"

namespace qb::platform {
namespace {

TEST(WindowFit, APortraitWindowShrinksToTheUsableHeightKeepingItsShape) {
    const struct {
        glm::ivec2 wanted, usable, fitted;
    } cases[] = {
        // 1920×1080 less a 32-point panel and the title bar: 540×1110 cut off its ad strip.
        {{540, 1110}, {1920, 1048}, {490, 1008}},
        {{540, 1110}, {1440, 2520}, {540, 1110}},  // fits: as asked
        {{1280, 720}, {1024, 768}, {1024, 576}},   // too wide: the width decides
        {{540, 1110}, {0, 0}, {540, 1110}},        // no screen said: as asked
    };
    for (const auto& c : cases)
        EXPECT_EQ(fitInside(c.wanted, c.usable), c.fitted) << c.usable.x << "x" << c.usable.y;
}

TEST(WindowFit, ARememberedPlaceIsKeptOnlyWhileItIsOnAScreen) {
    const std::vector<ScreenRect> screens = {{{0, 0}, {1920, 1048}}, {{1920, 0}, {1280, 1024}}};
    const glm::ivec2 size{490, 1008};
    EXPECT_EQ(placeOnScreens(glm::ivec2(100, 20), size, screens), glm::ivec2(100, 20));
    EXPECT_EQ(placeOnScreens(glm::ivec2(2500, 10), size, screens), glm::ivec2(2500, 10))
        << "on the second screen";
    EXPECT_EQ(placeOnScreens(glm::ivec2(3400, 10), size, screens), std::nullopt)
        << "the screen it was on is gone";
    EXPECT_EQ(placeOnScreens(glm::ivec2(100, -40), size, screens), std::nullopt)
        << "its title bar above the top edge";
    EXPECT_EQ(placeOnScreens(std::nullopt, size, screens), std::nullopt);
}

}  // namespace
}  // namespace qb::platform
