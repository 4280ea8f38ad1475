#include "level/level_table.h"

#include <algorithm>
#include <set>

#include "engine/core/game_object.h"
#include "engine/core/scene.h"
#include "engine/physics/box_collider.h"
#include "kit/scene_parts.h"

namespace quibbo {

namespace {
// Strawberry gingham on cream.
constexpr glm::vec4 kClothA{1.f, 0.72f, 0.78f, 1.f};
constexpr glm::vec4 kClothB{1.f, 0.96f, 0.91f, 1.f};
constexpr float kTopThickness = 0.5f;  // of the solid tops below the cloth

// The cut side of a hole runs along x with its face towards +z, like the rim.
void cut(qb::Transform& table, glm::vec3 at, float yawDegrees) {
    qb::GameObject& piece = child(table, "Cut", at);
    piece.transform().setLocalEulerAngles({0.f, yawDegrees, 0.f});
    drawKitchenMesh(piece, KitchenMesh::TableCut).castShadow = false;
}

// The box around the table's cells.
struct Outline {
    GridCell lo, hi;
    bool contains(int x, int z) const { return x >= lo.x && x <= hi.x && z >= lo.z && z <= hi.z; }
};

Outline outlineOf(const std::vector<GridCell>& cells) {
    Outline o;
    o.lo = o.hi = cells.empty() ? GridCell{} : cells.front();
    for (const GridCell& c : cells) {
        o.lo = {std::min(o.lo.x, c.x), std::min(o.lo.z, c.z)};
        o.hi = {std::max(o.hi.x, c.x), std::max(o.hi.z, c.z)};
    }
    return o;
}
}  // namespace

void buildTable(qb::Transform& parent, const std::vector<GridCell>& cells) {
    qb::GameObject& table = child(parent, "Table", glm::vec3(0.f));
    qb::Transform& t = table.transform();
    const std::set<GridCell> on(cells.begin(), cells.end());
    const auto has = [&](int x, int z) { return on.count({x, z}) > 0; };
    // An empty cell inside the table's outline is a hole cut through it: it shows the table's
    // dark cut sides and no rim, so that it reads as a drop and not as a low wall.
    const Outline outline = outlineOf(cells);
    const auto outside = [&](int x, int z) { return !outline.contains(x, z); };
    constexpr float out = 0.5f + kRimDepth * 0.5f;  // from a cell's centre to its rim's

    for (const GridCell& c : cells) {
        const glm::vec3 centre{float(c.x), 0.f, float(c.z)};
        drawKitchenMesh(child(t, "Tile", centre), KitchenMesh::TableTile,
                        (c.x + c.z) % 2 == 0 ? kClothA : kClothB)
            .castShadow = false;
        struct Side {
            int dx, dz;
            float yaw;
        };
        for (const Side s :
             {Side{0, 1, 0.f}, Side{0, -1, 180.f}, Side{1, 0, 90.f}, Side{-1, 0, -90.f}}) {
            if (has(c.x + s.dx, c.z + s.dz)) continue;
            const glm::vec3 normal{float(s.dx), 0.f, float(s.dz)};
            if (outside(c.x + s.dx, c.z + s.dz))
                tableRim(t, centre + normal * out, s.yaw);
            else
                cut(t, centre + normal * 0.5f, s.yaw);
        }
        // Outer corners, where two rims meet at a right angle.
        for (int dx : {-1, 1})
            for (int dz : {-1, 1})
                if (!has(c.x + dx, c.z) && !has(c.x, c.z + dz) && outside(c.x + dx, c.z) &&
                    outside(c.x, c.z + dz))
                    tableRim(t, centre + glm::vec3(dx * out, 0.f, dz * out), dz > 0 ? 0.f : 180.f,
                             kRimDepth);
    }

    // Solid tops, flush with each other: one box per run of cells along z in each row.
    for (auto it = on.begin(); it != on.end();) {
        const GridCell first = *it;
        GridCell last = first;
        for (++it; it != on.end() && it->x == first.x && it->z == last.z + 1; ++it) last = *it;
        qb::GameObject& top = child(t, "Top", {float(first.x), 0.f, (first.z + last.z) * 0.5f});
        auto& box = top.addComponent<qb::BoxCollider>();
        box.size = {1.f, kTopThickness, float(last.z - first.z + 1)};
        box.center = {0.f, -kTopThickness * 0.5f, 0.f};
    }
}

std::vector<GridCell> tableHoles(const std::vector<GridCell>& cells) {
    const Outline outline = outlineOf(cells);
    const std::set<GridCell> on(cells.begin(), cells.end());
    std::vector<GridCell> holes;
    for (int x = outline.lo.x; x <= outline.hi.x; ++x)
        for (int z = outline.lo.z; z <= outline.hi.z; ++z)
            if (!on.count({x, z})) holes.push_back({x, z});
    return holes;
}

}  // namespace quibbo
