// Which button does what reads from the table: each button and everything it drives carry a
// ring of one colour, and two buttons carry two colours. Level 50: one button douses the
// stove, the other brings the cake down off its stand.
#include <array>
#include <cmath>
#include <map>
#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

class ButtonLinks : public LevelSceneTest {};

TEST_F(ButtonLinks, EachButtonSharesItsColourWithWhatItDrives) {
    playLevel(50);
    std::map<GridCell, glm::vec4> ringAt;
    for (qb::MeshRenderer* r : engine.findObjectsOfType<qb::MeshRenderer>()) {
        if (r->gameObject().name() != "LinkRing") continue;
        const glm::vec3 p = r->transform().position();
        ringAt[{static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))}] =
            r->mesh->vertices.front().colour;
    }
    const LevelLayout level = layoutOf(50);
    std::set<GridCell> expected;
    std::set<std::array<float, 4>> colours;
    for (const PropLayout& button : level.props) {
        if (button.kind != PropKind::Button) continue;
        ASSERT_TRUE(ringAt.count(button.cell()));
        const glm::vec4 colour = ringAt[button.cell()];
        colours.insert({colour.r, colour.g, colour.b, colour.a});
        std::vector<GridCell> driven;
        for (const PropLayout& p : level.props)
            if (p.symbol == button.opens || p.symbol == button.douses || p.symbol == button.toggles)
                driven.insert(driven.end(), p.cells.begin(), p.cells.end());
        if (button.uncovers || button.lowers) driven.push_back(level.cake);
        ASSERT_FALSE(driven.empty());
        expected.insert(button.cell());
        for (GridCell c : driven) {
            expected.insert(c);
            EXPECT_EQ(ringAt[c], colour) << "cell (" << c.x << ", " << c.z << ")";
        }
    }
    EXPECT_EQ(colours.size(), 2u) << "two buttons, two colours";
    std::set<GridCell> ringed;
    for (const auto& [cell, colour] : ringAt) ringed.insert(cell);
    EXPECT_EQ(ringed, expected);
}

}  // namespace
}  // namespace quibbo::test
