// A window draws a frame only when its picture would change: a still interface costs no drawing,
// a change or live particles draw every frame, and a wobble alone 30 frames a second.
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

    // A wobble moves with time: alone, it draws every other 60 Hz frame, whether its amount
    // changes or not, until it stops.
    image.material.setFloat(kLiquidWobble, 1.f);
    EXPECT_TRUE(draws()) << "the wobble starts";
    for (int i = 0; i < 3; ++i) {
        image.material.setFloat(kLiquidWobble, 1.f + 0.1f * float(i));
        EXPECT_FALSE(draws()) << "wobbling frame " << i << ", 1/60 s on";
        EXPECT_TRUE(draws()) << "wobbling frame " << i << ", 1/30 s on";
    }
    // Anything else that changes draws at once.
    image.colour = {0.f, 1.f, 0.f, 1.f};
    EXPECT_TRUE(draws());
    image.material.setFloat(kLiquidWobble, 0.f);
    EXPECT_TRUE(draws()) << "the wobble ends";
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
