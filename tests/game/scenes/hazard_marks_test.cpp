// Hazards read without colour: striped marks lie on exactly the cells a prop makes dangerous,
// here level 40's burner, the cell under its whisk and the steam before its kettle.
#include <cmath>
#include <set>

#include "engine/render/mesh_renderer.h"
#include "game/support/level_scene_fixture.h"

namespace quibbo::test {
namespace {

class HazardMarks : public LevelSceneTest {};

TEST_F(HazardMarks, StripeTheCellsThePropsMakeDangerous) {
    playLevel(40);
    std::set<GridCell> marked;
    for (qb::MeshRenderer* r : engine.findObjectsOfType<qb::MeshRenderer>()) {
        if (r->gameObject().name() != "HazardMark") continue;
        const glm::vec3 p = r->transform().position();
        marked.insert({static_cast<int>(std::lround(p.x)), static_cast<int>(std::lround(p.z))});
    }
    // Picture rows and columns less 5: the flame at row 6 column 4, the whisk's cell at row 6
    // column 6, the steam at row 2 column 4.
    const std::set<GridCell> dangerous{{1, -1}, {1, 1}, {-3, -1}};
    EXPECT_EQ(marked, dangerous);
}

}  // namespace
}  // namespace quibbo::test
