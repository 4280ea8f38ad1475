// A level's camera fits its table to the screen the level is loaded on, portrait or
// landscape: the whole table shows, between the HUD's top bar and the bottom edge, and it
// fills at least half the screen's width or height rather than a small middle of it.
#include <algorithm>

#include "engine/render/camera.h"
#include "engine/ui/ui_system.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

struct FramingCase {
    const char* name;
    int level;
    glm::vec2 screen;
};

class TableFraming : public LevelSceneTest, public ::testing::WithParamInterface<FramingCase> {};

TEST_P(TableFraming, FillsTheScreenWithTheWholeTable) {
    const FramingCase& c = GetParam();
    engine.findSystem<qb::UiSystem>()->setScreenSize(c.screen);
    playLevel(c.level);
    const qb::Camera* camera = qb::Camera::main();
    ASSERT_NE(camera, nullptr);

    glm::vec2 lo(1e9f), hi(-1e9f);
    for (const GridCell& cell : layoutOf(c.level).table)
        for (float dx : {-0.5f, 0.5f})
            for (float dz : {-0.5f, 0.5f}) {
                const glm::vec3 s = camera->worldToScreenPoint(
                    {float(cell.x) + dx, 0.f, float(cell.z) + dz}, c.screen);
                lo = glm::min(lo, glm::vec2(s));
                hi = glm::max(hi, glm::vec2(s));
            }
    // Screen y grows upwards; the HUD's top bar takes the top sixth.
    EXPECT_GE(lo.x, 0.f);
    EXPECT_LE(hi.x, c.screen.x);
    EXPECT_GE(lo.y, 0.f);
    EXPECT_LE(hi.y, c.screen.y * 0.84f);
    const float widthShare = (hi.x - lo.x) / c.screen.x;
    const float heightShare = (hi.y - lo.y) / c.screen.y;
    EXPECT_GT(std::max(widthShare, heightShare), 0.5f)
        << "width " << widthShare << ", height " << heightShare;
}

INSTANTIATE_TEST_SUITE_P(Screens, TableFraming,
                         ::testing::Values(FramingCase{"Level1Portrait", 1, {540.f, 960.f}},
                                           FramingCase{"Level1Landscape", 1, {1280.f, 720.f}},
                                           FramingCase{"Level30Landscape", 30, {1280.f, 720.f}},
                                           FramingCase{"Level50Portrait", 50, {540.f, 960.f}},
                                           FramingCase{"Level50Landscape", 50, {1280.f, 720.f}}),
                         [](const auto& tested) { return std::string(tested.param.name); });

}  // namespace
}  // namespace quibbo::test
