// The "ReducedMotion" switch is read when a level scene loads: with it on, a mixer's hit no
// longer zooms the camera in and a roll does not wobble the hero; off, both play as before.
#include "engine/render/camera.h"
#include "game/progress/saved_state.h"
#include "game/support/level_scene_fixture.h"
#include "level_paths.h"

namespace quibbo::test {
namespace {

struct MotionCase {
    const char* name;
    int reducedMotion;
    bool zooms;
    bool wobbles;
};

class ReducedMotion : public LevelSceneTest, public ::testing::WithParamInterface<MotionCase> {};

TEST_P(ReducedMotion, DecidesTheHitZoomAndTheWobble) {
    const MotionCase& c = GetParam();
    store().setInt(keys::kReducedMotion, c.reducedMotion);
    int n = 1;
    std::optional<std::vector<Move>> moves;
    for (; n <= 50 && !moves; ++n) moves = findEnding(layoutOf(n), Outcome::HitMixer);
    ASSERT_TRUE(moves);
    playLevel(n - 1);

    bool wobbled = false;
    const Move last = moves->back();
    moves->pop_back();
    ASSERT_FALSE(moves->empty()) << "a roll before the hit shows the wobble";
    for (Move m : *moves) {
        beginSwipe(m);
        for (int i = 0; i < 40; ++i) {
            engine.step();
            const glm::vec3 s = find("Body")->transform().localScale();
            wobbled = wobbled || s != glm::vec3(1.f);
        }
    }
    const float fieldOfView = qb::Camera::main()->fieldOfView;
    beginSwipe(last);
    engine.run(1.0);

    EXPECT_EQ(log.count("Player Died"), 1);
    EXPECT_EQ(qb::Camera::main()->fieldOfView < fieldOfView - 1.f, c.zooms);
    EXPECT_EQ(wobbled, c.wobbles);
}

INSTANTIATE_TEST_SUITE_P(Switch, ReducedMotion,
                         ::testing::Values(MotionCase{"Off", 0, true, true},
                                           MotionCase{"On", 1, false, false}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
