// A window draws a frame only when its picture would change: a still interface costs no drawing,
// while a change, a wobble or live particles draw every frame.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animation_system.h"
#include "engine/anim/particle_system.h"
#include "engine/platform/platform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "support/test_engine.h"

namespace qb::platform {
namespace {

TEST(IdleFrames, DrawOnlyWhatWouldChangeThePicture) {
    WindowOptions options;
    options.offscreen = true;
    std::string error;
    auto platform = Platform::open(options, error);
    if (!platform) GTEST_SKIP() << "no GL context on SDL's offscreen driver: " << error;
    test::TestEngine engine;
    engine.addSystem(std::make_unique<UiSystem>(engine));
    engine.addSystem(std::make_unique<AnimationSystem>());
    GameObject& canvas = engine.createObject("Canvas");
    canvas.addComponent<Canvas>();
    canvas.addComponent<RectTransform>();
    GameObject& box = engine.createObject("Box", &canvas.transform());
    auto& rect = box.addComponent<RectTransform>();
    rect.setSizeDelta({300.f, 300.f});
    auto& image = box.addComponent<Image>();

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
