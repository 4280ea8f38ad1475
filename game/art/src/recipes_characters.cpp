// The hero, its eyes, the star pickup and the ant.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/primitives.h"
#include "kitchen_recipes.h"
#include "mesh_kit.h"
#include "outlines.h"
#include "palette.h"

namespace quibbo::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

}  // namespace

qb::Mesh hero() {
    using namespace palette;
    // The body is a cube of side 1 centred on the origin, so its front is at z = −0.5. Cheeks and
    // mouth are set by that number and would sink or float if the size changed.
    qb::Mesh mesh = qb::roundedBoxMesh(glm::vec3(1.f), 0.24f, 10, kHero);
    for (float side : {-1.f, 1.f})
        mesh.append(qb::sphereMesh(0.085f, 8, 16, kBlush),
                    place({side * 0.31f, -0.07f, -0.49f}, {}, {1.2f, 0.75f, 0.3f}));
    std::vector<glm::vec3> smile;
    for (int i = 0; i <= 8; ++i) {
        // The arc runs from 27 to 153 degrees. Its ends are at y = −0.047 and its middle at −0.08,
        // so the corners turn up.
        const float a = kPi * (0.15f + 0.7f * float(i) / 8.f);
        smile.push_back({0.075f * std::cos(a), -0.02f - 0.06f * std::sin(a), -0.503f});
    }
    mesh.append(qb::tubeMesh(smile, 0.017f, 8, false, kInk));
    return mesh;
}

qb::Mesh heroEye() {
    using namespace palette;
    qb::Mesh mesh;
    // White, pupil and glint are flattened in z and reach −0.045, −0.058 and −0.0685, so each
    // shows in front of the last.
    mesh.append(qb::sphereMesh(0.1f, 10, 20, kWhite), place({}, {}, {1.f, 1.15f, 0.45f}));
    mesh.append(qb::sphereMesh(0.062f, 10, 20, kInk),
                place({0.f, -0.014f, -0.03f}, {}, {1.f, 1.1f, 0.45f}));
    mesh.append(qb::sphereMesh(0.021f, 6, 12, kWhite),
                place({0.022f, 0.026f, -0.058f}, {}, {1.f, 1.f, 0.5f}));
    return mesh;
}

qb::Mesh star() {
    using namespace palette;
    const std::vector<glm::vec2> outline = starOutline(0.5f, 0.52f, 0.16f, 0.12f);
    const float depth = 0.12f;
    qb::Mesh mesh = inflatedOutline([&](float a) { return outlineRadiusAt(outline, a); }, depth,
                                    depth, 160, 14, kGold, 0.8f);
    // A lighter heart where the star puffs out most.
    for (qb::Vertex& v : mesh.vertices) {
        // Zero at the rim and 1 where z reaches the full depth. Cubing keeps the tint near the
        // middle: half the depth mixes in only about 7 percent, the full depth 55.
        const float puff = std::abs(v.position.z) / depth;
        v.colour = glm::mix(kGold, kGoldLight, 0.55f * puff * puff * puff);
    }
    return mesh;
}

qb::Mesh ant() {
    using namespace palette;
    qb::Mesh mesh;
    // The largest ball lies at −z, behind the walking direction; two small ones link it to the
    // head at z = 0.19.
    mesh.append(qb::sphereMesh(0.17f, 12, 24, kAnt),
                place({0.f, 0.25f, -0.27f}, {-12.f, 0.f, 0.f}, {0.95f, 0.85f, 1.2f}));
    mesh.append(qb::sphereMesh(0.07f, 8, 16, kAnt), place({0.f, 0.21f, -0.09f}));
    mesh.append(qb::sphereMesh(0.1f, 10, 20, kAnt),
                place({0.f, 0.22f, 0.01f}, {}, {0.9f, 0.85f, 1.1f}));
    mesh.append(qb::sphereMesh(0.15f, 12, 24, kAnt), place({0.f, 0.29f, 0.19f}));
    // Multiplying x by the side mirrors eyes, feelers and legs.
    for (float side : {-1.f, 1.f}) {
        // Eyes look along +z, where the ant walks.
        mesh.append(qb::sphereMesh(0.055f, 8, 16, kWhite),
                    place({side * 0.06f, 0.32f, 0.31f}, {}, {1.f, 1.15f, 0.55f}));
        // The pupil reaches z = 0.349, ahead of the white's 0.34.
        mesh.append(qb::sphereMesh(0.032f, 8, 16, kInk),
                    place({side * 0.055f, 0.31f, 0.333f}, {}, {1.f, 1.1f, 0.5f}));
        const std::vector<glm::vec3> feeler{
            {side * 0.05f, 0.4f, 0.22f}, {side * 0.1f, 0.5f, 0.26f}, {side * 0.16f, 0.56f, 0.22f}};
        mesh.append(qb::tubeMesh(feeler, 0.016f, 8, false, kAntDark));
        mesh.append(qb::sphereMesh(0.034f, 6, 12, kAntDark), place(feeler.back()));
        for (int pair = -1; pair <= 1; ++pair) {
            // The roots are only 0.05 apart, but knees and feet fan out with the pair number: the
            // feet land at z = −0.18, 0.01 and 0.2. The middle pair goes straight sideways.
            const float z = 0.01f + float(pair) * 0.05f;
            const std::vector<glm::vec3> leg{{side * 0.05f, 0.2f, z},
                                             {side * 0.2f, 0.27f, z + float(pair) * 0.06f},
                                             {side * 0.3f, 0.03f, z + float(pair) * 0.14f}};
            mesh.append(qb::tubeMesh(leg, 0.022f, 8, false, kAntDark));
            mesh.append(qb::sphereMesh(0.034f, 6, 12, kAntDark), place(leg.back()));
        }
    }
    return mesh;
}

}  // namespace quibbo::art
