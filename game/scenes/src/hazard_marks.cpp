/*
 * Marks the table cells that a level's props make dangerous with flat, half-transparent stripes.
 * dangerCells turns the props into a set of cells, and addHazardMarks puts one mark on each of
 * them that has table under it. The marks share the single mesh that stripes builds.
 */
#include "hazard_marks.h"

#include <memory>
#include <set>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh_renderer.h"
#include "engine/render/primitives.h"
#include "level_parts.h"

namespace quibbo {

namespace {

constexpr glm::vec4 kStripe{0.23f, 0.16f, 0.2f, 0.5f};  // a see-through dark plum
constexpr float kLift = 0.006f;                         // above the table top, below the hero

// Three stripes at 45 degrees across a cell, cut short near the corners to stay inside it.
std::shared_ptr<const qb::Mesh> stripes() {
    // Built on the first call and kept, so further marks and levels reuse it.
    static const std::shared_ptr<const qb::Mesh> mesh = [] {
        auto m = std::make_shared<qb::Mesh>();
        const glm::mat4 diagonal =
            glm::rotate(glm::mat4(1.f), glm::radians(45.f), glm::vec3(0.f, 1.f, 0.f));
        constexpr float kGap = 0.3f;
        for (int k = -1; k <= 1; ++k) {
            const float length = k == 0 ? 1.05f : 0.5f;
            // The shift comes after the rotation, so it runs across the stripes and not along a
            // table axis.
            const glm::mat4 at = glm::translate(diagonal, glm::vec3(0.f, 0.f, k * kGap));
            m->append(qb::boxMesh({length, 0.01f, 0.09f}, kStripe), at);
        }
        return m;
    }();
    return mesh;
}

std::set<GridCell> dangerCells(const LevelLayout& layout) {
    // A set, so a cell threatened by two props gets one mark and not a darker double one.
    std::set<GridCell> cells;
    for (const PropLayout& p : layout.props) {
        switch (p.kind) {
            case PropKind::Flame:
                cells.insert(p.cells.begin(), p.cells.end());
                break;
            case PropKind::Kettle:
            case PropKind::Mixer:
                cells.insert(p.front());
                break;
            case PropKind::Mover:
                // Both ends count: from 2 to 4 marks three cells in the mover's column.
                for (int z = p.from; z <= p.to; ++z) cells.insert({p.cell().x, z});
                break;
            default:
                break;
        }
    }
    return cells;
}

}  // namespace

void addHazardMarks(qb::Transform& level, const LevelLayout& layout) {
    for (GridCell c : dangerCells(layout)) {
        // A prop's cells can reach past the table, where a mark would float in the air.
        if (!layout.hasTable(c)) continue;
        auto& mark =
            child(level, "HazardMark", cellCentre(c, kLift)).addComponent<qb::MeshRenderer>();
        mark.mesh = stripes();
        mark.castShadow = false;
    }
}

}  // namespace quibbo
