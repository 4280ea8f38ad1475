// The interface shader's liquid wobble bends a picture's edges; a still picture keeps them.
#include <gtest/gtest.h>

#include <memory>

#include "canvas_window.h"
#include "engine/render/camera.h"

namespace qb::platform {
namespace {

TEST(InterfaceWobble, BendsTheEdgesOfAWobblingImageOnly) {
    CanvasWindow window({900.f, 900.f});
    if (!window.platform)
        GTEST_SKIP() << "no GL context on SDL's offscreen driver: " << window.error;
    auto& platform = window.platform;
    auto& engine = window.engine;
    auto& rect = window.rect;
    auto& image = window.image;
    image.colour = {1.f, 0.f, 0.f, 1.f};

    // How many pixels along the box's edges (a band on either side of each) are red.
    const auto redOnTheEdges = [&](float wobble) {
        image.material.setFloat(kLiquidWobble, wobble);
        EXPECT_TRUE(platform->pumpEvents(engine, engine.input()));
        engine.step();
        platform->render(engine);
        const FrameImage frame = platform->readFrame();
        const ScreenQuad quad = rect.screenQuad();
        int red = 0;
        for (int y = int(quad.corners[0].y) + 10; y < int(quad.corners[1].y) - 10; ++y)
            for (int dx = -6; dx <= 6; ++dx)
                for (float edge : {quad.corners[0].x, quad.corners[3].x}) {
                    const glm::u8vec4 p = frame.pixel(int(edge) + dx, y);
                    red += p.r > 200 && p.g < 80;
                }
        return red;
    };
    const int still = redOnTheEdges(0.f);
    const int again = redOnTheEdges(0.f);
    EXPECT_EQ(still, again);
    // Straight edges split the band in half; a wobbling edge leaves it, in and out.
    EXPECT_NE(redOnTheEdges(2.f), still);
}

}  // namespace
}  // namespace qb::platform
