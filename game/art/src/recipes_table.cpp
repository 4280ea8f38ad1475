// The table's cells and rim, and the pressure button that lies on it.
#include "engine/render/primitives.h"
#include "kitchen_recipes.h"
#include "mesh_kit.h"
#include "palette.h"

namespace quibbo::art {

qb::Mesh tableTile() {
    qb::Mesh mesh;
    mesh.append(qb::roundedBoxMesh({1.f, 0.1f, 1.f}, 0.025f, 2, palette::kWhite),
                place({0.f, -0.05f, 0.f}));
    return mesh;
}

// Dark end grain, so that a hole reads as a cut through the table and not as a wall.
qb::Mesh tableCut() {
    qb::Mesh mesh;
    mesh.append(qb::boxMesh({1.f, 0.48f, 0.03f}, palette::kWoodShade),
                place({0.f, -0.26f, 0.015f}));
    return mesh;
}

qb::Mesh tableEdge() {
    using namespace palette;
    qb::Mesh mesh;
    mesh.append(qb::roundedBoxMesh({1.f, 0.34f, 0.3f}, 0.05f, 4, kWood), place({0.f, -0.17f, 0.f}));
    // Grain lines along the outside.
    for (float y : {-0.11f, -0.23f})
        mesh.append(qb::boxMesh({0.9f, 0.012f, 0.004f}, kWoodDark), place({0.f, y, 0.15f}));
    return mesh;
}

qb::Mesh pressButton() {
    using namespace palette;
    qb::Mesh mesh = roundedDisc(0.36f, 0.05f, 0.02f, kSteel, 36);
    mesh.append(roundedDisc(0.27f, 0.085f, 0.035f, kCoral, 36), place({0.f, 0.035f, 0.f}));
    mesh.append(qb::torusMesh(0.27f, 0.012f, 36, 6, kSteelDark), place({0.f, 0.05f, 0.f}));
    return mesh;
}

}  // namespace quibbo::art
