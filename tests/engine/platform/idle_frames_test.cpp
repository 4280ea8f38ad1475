// A window draws a frame only when its picture would change: a still interface costs no drawing,
// while a change, a wobble or live particles draw every frame.
#include <gtest/gtest.h>

#include <memory>

#include "canvas_window.h"
#include "engine/anim/particle_system.h"

namespace qb::platform {
namespace {

TEST(IdleFrames, DrawOnlyWhatWouldChangeThePicture) {
    CanvasWindow window({300.f, 300.f});
    if (!window.platform)
        GTEST_SKIP() << "no GL context on SDL's offscreen driver: " << window.error;
    auto& platform = window.platform;
    auto& engine = window.engine;
    auto& canvas = window.canvas;
    auto& rect = window.rect;
    auto& image = window.image;

    const auto draws = [&] {
        EXPECT_TRUE(platform->pumpEvents(engine, engine.input()));
        engine.step();
        const bool drew = platform->renderIfChanged(engine);
        if (drew) platform->present();
        return drew;
    };
    EXPECT_TRUE(draws());  // the first picture
    EXPECT_FALSE(draws());
    EXPECT_FALSE(draws());

    image.colour = {1.f, 0.f, 0.f, 1.f};
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
    rect.setSizeDelta({320.f, 300.f});
    EXPECT_TRUE(draws());

    // A wobble moves with time, so it draws every frame until it stops.
    image.material.setFloat(kLiquidWobble, 1.f);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(draws()) << "wobbling frame " << i;
    image.material.setFloat(kLiquidWobble, 0.f);
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());

    // Live particles move by themselves.
    GameObject& sparks = engine.createObject("Sparks", &canvas.transform());
    sparks.addComponent<RectTransform>();
    auto& system = sparks.addComponent<ParticleSystem>();
    system.rateOverTime = 100.f;
    system.play();
    engine.step(5);
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(draws()) << "frame with particles " << i;

    // Gone, the picture is still again.
    sparks.setActive(false);
    EXPECT_TRUE(draws());
    EXPECT_FALSE(draws());
}

}  // namespace
}  // namespace qb::platform
