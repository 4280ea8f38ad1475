// The title logo's wobble and timing, and the table decoration by level.
#include <algorithm>
#include <array>
#include <memory>

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "engine/ui/image.h"
#include "game/menus/quibbly_logo_timing.h"
#include "game/menus/quibbo_shader_controller.h"
#include "game/menus/table_script.h"
#include "game/progress/saved_state.h"
#include "support/test_engine.h"

namespace quibbo::test {
namespace {

// One physics step per frame, so times read exactly.
class Cosmetics : public ::testing::Test {
  protected:
    Cosmetics() { engine.addSystem(std::make_unique<qb::PrefsSystem>(qb::Prefs::inMemory())); }

    // The Image goes on before the controller, so it is already there when the controller is
    // added. Nothing here assigns the controller's rend, which wobble() reads through.
    QuibboShaderController& letter() {
        qb::GameObject& o = engine.activeScene().createObject("Letter");
        o.addComponent<qb::Image>();
        return o.addComponent<QuibboShaderController>();
    }
    // The fallback of -1 lies outside the wobble's values, so a parameter that was never set
    // cannot pass for a wobble at rest, which is 0.
    static float wobble(const QuibboShaderController& c) {
        return c.rend->material.getFloat(QuibboShaderController::kParameter, -1.f);
    }
    // The largest and smallest wobble over the next `seconds`.
    std::pair<float, float> range(const QuibboShaderController& c, double seconds) {
        float lo = 1e9f, hi = -1e9f;
        // Adding a half before the cast rounds to the nearest number of steps, so a quotient a
        // hair below 3 still gives three steps for 0.06 s.
        for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) {
            engine.step(1);
            lo = std::min(lo, wobble(c));
            hi = std::max(hi, wobble(c));
        }
        return {lo, hi};
    }

    qb::test::TestEngine engine{0.02f};
};

TEST_F(Cosmetics, OneWobbleRisesFadesAndStops) {
    QuibboShaderController& c = letter();
    engine.step(1);
    EXPECT_EQ(wobble(c), 0.f);
    c.Clicked();
    auto [lo, hi] = range(c, 0.39);
    EXPECT_GE(hi, 0.7f);
    EXPECT_LE(hi, 0.8f) << "a first wobble rises only to 0.8";
    std::tie(lo, hi) = range(c, 0.06);
    EXPECT_GE(hi, 1.9f) << "the fade starts from 2";
    // These 46 steps stop just before the fade ends, so the lowest value is near 0.24 and not yet
    // 0. The five steps of the next call carry it over the end.
    std::tie(lo, hi) = range(c, 0.92);
    EXPECT_NEAR(lo, 0.24f, 0.05f) << "it fades towards 0.2";
    range(c, 0.1);
    EXPECT_EQ(wobble(c), 0.f);
    EXPECT_FALSE(c.stop);

    c.Clicked();
    // The minimum is checked here, since a minimum of 2 means that none of the 19 samples was
    // still rising.
    std::tie(lo, hi) = range(c, 0.38);
    EXPECT_NEAR(lo, 2.f, 1e-5f) << "a later wobble starts with t near 1 and stays at 2";
}

TEST_F(Cosmetics, TwoTapsInsideTheRiseCutTheSecondFadeShort) {
    QuibboShaderController& c = letter();
    engine.step(1);
    c.Clicked();
    range(c, 0.2);
    c.Clicked();
    // A rise lasts about 0.4 s, so the two resets fall near 0.4 s and 0.6 s after the first tap.
    // This call ends at 0.2 + 1.22 = 1.42 s, when a full second fade would still have about 0.2 s
    // to run.
    range(c, 1.22);  // the first fade's end, one second after the first reset
    EXPECT_EQ(wobble(c), 0.f);
    EXPECT_FALSE(c.stop);
    range(c, 0.1);
    EXPECT_EQ(wobble(c), 0.f) << "the second reset's fade was cut short";
}

TEST_F(Cosmetics, LogoLettersWobbleInTurn) {
    std::array<QuibboShaderController*, 5> letters{};
    for (auto& l : letters) l = &letter();
    auto& logo = engine.activeScene().createObject("Logo").addComponent<QuibblyLogoTiming>();
    logo.Letter1 = letters[0];
    logo.Letter2 = letters[1];
    logo.Letter3 = letters[2];
    logo.Letter4 = letters[3];
    logo.Letter5 = letters[4];
    // Zero means not yet started, so each letter keeps the time of the first frame in which it was
    // seen clicked.
    std::array<double, 5> startedAt{};
    const double begin = engine.time().time;
    for (int frame = 0; frame < 60; ++frame) {
        engine.step(1);
        for (int i = 0; i < 5; ++i)
            if (letters[i]->clicked && startedAt[i] == 0.0)
                startedAt[i] = engine.time().time - begin;
    }
    // Read by time, the letters start in the order 1, 5, 3, 2, 4, a tenth of a second apart. The
    // tolerance of 0.03 s is one and a half steps.
    const std::array<double, 5> expected{0.5, 0.8, 0.7, 0.9, 0.6};
    for (int i = 0; i < 5; ++i) EXPECT_NEAR(startedAt[i], expected[i], 0.03) << "letter " << i + 1;
}

TEST_F(Cosmetics, EachTableCoversThreeLevelsInTurn) {
    struct Case {
        int level;  // 0: none stored
        int table;
    };
    // The row without a stored level has to come first, because nothing removes the key once a
    // later row has written it. Level 9 expects table 0, so a plain (level - 1) / 3 % 3, which
    // gives 2, would not pass.
    for (const Case c : {Case{0, 0}, Case{1, 0}, Case{3, 0}, Case{4, 1}, Case{6, 1}, Case{7, 2},
                         Case{8, 2}, Case{9, 0}, Case{10, 0}, Case{12, 0}, Case{13, 1}}) {
        if (c.level > 0) qb::prefs().setInt(keys::kCurrentLevelNumber, c.level);
        qb::Scene& scene = engine.activeScene();
        auto& decor = scene.createObject("Decor").addComponent<TableScript>();
        for (int i = 0; i < 3; ++i) decor.tables.push_back(&scene.createObject("Table"));
        engine.step(1);
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(decor.tables[i]->activeSelf(), i == c.table)
                << "level " << c.level << ", table " << i;
        // Only the decorating object goes; the old tables stay in the scene, and each round checks
        // the three it made itself.
        engine.destroy(decor.gameObject());
    }
}

}  // namespace
}  // namespace quibbo::test
