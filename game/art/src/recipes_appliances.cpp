// Kettle, stand mixer, toaster, microwave and stove, with their moving parts apart.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/primitives.h"
#include "game/art/kitchen_meshes.h"
#include "kitchen_recipes.h"
#include "mesh_kit.h"
#include "outlines.h"
#include "palette.h"

namespace quibbo::art {
namespace {

// Meshes here are built from overlapping solids in y-up coordinates, with fronts towards −z.
// Neighbouring parts sink into each other a little, or stand a little proud, so that no gaps open
// and no two faces share a plane and flicker. Keep those small offsets when changing a size.
constexpr float kPi = std::numbers::pi_v<float>;

// A short knob whose face looks along −z, centred on `at`.
qb::Mesh frontKnob(float radius, float depth, const glm::vec4& colour) {
    qb::Mesh knob;
    // The disc rises from its base at y = 0, so the turn of −90 degrees about x sends its top
    // towards −z. The shift by half the depth then centres it: a depth of 0.04 reaches from z =
    // 0.02 to z = −0.02.
    knob.append(roundedDisc(radius, depth, depth * 0.4f, colour, 20),
                place({0.f, 0.f, depth * 0.5f}, {-90.f, 0.f, 0.f}));
    return knob;
}

}  // namespace

qb::Mesh kettle() {
    using namespace palette;
    // Profile points are radius and height, from the bottom centre up to the top centre. Both ends
    // lie at radius 0, which closes the body. The point at (0.19, 0.55) is listed twice, where the
    // wall turns into the flat top.
    const std::vector<glm::vec2> body{
        {0.f, 0.f},     {0.27f, 0.f},    {0.315f, 0.015f}, {0.345f, 0.05f}, {0.365f, 0.12f},
        {0.37f, 0.22f}, {0.357f, 0.33f}, {0.322f, 0.42f},  {0.265f, 0.49f}, {0.205f, 0.535f},
        {0.19f, 0.55f}, {0.19f, 0.55f},  {0.f, 0.55f}};
    qb::Mesh mesh = qb::latheMesh(body, 40, kMint);
    // The body's radius at y = 0.07 is about 0.351, so the band is half buried in the wall.
    mesh.append(qb::torusMesh(0.352f, 0.016f, 40, 8, kCream), place({0.f, 0.07f, 0.f}));
    mesh.append(qb::torusMesh(0.2f, 0.018f, 32, 8, kTeal), place({0.f, 0.545f, 0.f}));
    // The path starts inside the body, whose radius at y = 0.16 is about 0.37, so the joint is
    // hidden.
    const std::vector<glm::vec3> spout{{0.24f, 0.16f, 0.f},
                                       {0.39f, 0.22f, 0.f},
                                       {0.48f, 0.32f, 0.f},
                                       {0.535f, 0.44f, 0.f},
                                       {0.56f, 0.5f, 0.f}};
    mesh.append(qb::tubeMesh(spout, 0.055f, 16, false, kMint));
    // The ring takes its place from the end of the path, but its tilt is a fixed number. Bending
    // the spout's tip means adjusting the −30 degrees by hand.
    mesh.append(qb::torusMesh(0.055f, 0.014f, 16, 6, kTeal),
                place(spout.back(), {0.f, 0.f, -30.f}));
    // The handle arches over the lid from front to back.
    std::vector<glm::vec3> handle;
    for (int i = 0; i <= 16; ++i) {
        // The angle runs over half a turn: the ends are at y = 0.44, z = ∓0.26, inside the body,
        // and i = 8 gives the top at y = 0.8, where the thicker grip below is centred.
        const float a = kPi * float(i) / 16.f;
        handle.push_back({0.f, 0.44f + 0.36f * std::sin(a), -0.26f * std::cos(a)});
    }
    mesh.append(qb::tubeMesh(handle, 0.03f, 10, false, kCoral));
    mesh.append(qb::capsuleMesh(0.055f, 0.3f, 4, 16, kCoral),
                place({0.f, 0.8f, 0.f}, {90.f, 0.f, 0.f}));
    for (float side : {-1.f, 1.f})
        mesh.append(qb::sphereMesh(0.045f, 6, 12, kTeal), place({0.f, 0.43f, side * 0.265f}));
    return mesh;
}

qb::Mesh kettleLid() {
    using namespace palette;
    // The lid has its own origin at the centre of its underside. Its radius of 0.21 covers the
    // kettle's flat top, which has a radius of 0.19.
    const std::vector<glm::vec2> dome{{0.f, 0.f},      {0.21f, 0.f},    {0.21f, 0.f},
                                      {0.21f, 0.015f}, {0.18f, 0.055f}, {0.12f, 0.085f},
                                      {0.f, 0.1f}};
    qb::Mesh mesh = qb::latheMesh(dome, 32, kMint);
    // The stem spans y = 0.085 to 0.135, so it enters both the dome, which ends at 0.1, and the
    // knob, which begins there.
    mesh.append(qb::cylinderMesh(0.022f, 0.05f, 12, kTeal), place({0.f, 0.11f, 0.f}));
    mesh.append(qb::sphereMesh(0.05f, 8, 16, kCoral), place({0.f, 0.15f, 0.f}));
    return mesh;
}

qb::Mesh mixer() {
    using namespace palette;
    qb::Mesh parts;
    // Base, column and head span y = 0 to 0.1, 0.09 to 0.81 and 0.73 to 1. Each reaches into the
    // next, so changing one height means checking its neighbour.
    parts.append(qb::roundedBoxMesh({0.86f, 0.1f, 0.56f}, 0.045f, 4, kSteel),
                 place({0.f, 0.05f, 0.f}));
    parts.append(qb::roundedBoxMesh({0.22f, 0.72f, 0.28f}, 0.1f, 6, kSteel),
                 place({-0.3f, 0.45f, 0.f}));
    parts.append(qb::roundedBoxMesh({0.74f, 0.27f, 0.3f}, 0.13f, 8, kSteel),
                 place({-0.04f, 0.865f, 0.f}));
    // The band is 0.015 larger than the head in height and depth, so it stands 0.0075 proud all
    // round.
    parts.append(qb::roundedBoxMesh({0.05f, 0.285f, 0.315f}, 0.02f, 4, kCoral),
                 place({-0.16f, 0.865f, 0.f}));
    // The socket is placed from the shared whisk position, so it moves along when that constant
    // changes.
    parts.append(qb::cylinderMesh(0.03f, 0.05f, 12, kSteelDark),
                 place(kMixerWhiskPosition + glm::vec3(0.f, 0.005f, 0.f)));
    // The column's front is at z = −0.14, so a knob 0.04 deep, centred at −0.16, just touches it
    // with its back.
    parts.append(frontKnob(0.045f, 0.04f, kCoral), place({-0.3f, 0.62f, -0.16f}));
    // The bowl sits on the base, under the whisk.
    const std::vector<glm::vec2> bowl{
        {0.f, 0.f},    {0.12f, 0.f},   {0.12f, 0.f},   {0.14f, 0.03f},  {0.22f, 0.1f},
        {0.28f, 0.2f}, {0.31f, 0.3f},  {0.32f, 0.38f}, {0.31f, 0.395f}, {0.3f, 0.38f},
        {0.29f, 0.3f}, {0.26f, 0.21f}, {0.2f, 0.12f},  {0.11f, 0.065f}, {0.f, 0.055f}};
    // The profile climbs the outside to the rim at 0.395 and returns down the inside to a floor at
    // 0.055, which gives the bowl its thickness. The lift of 0.1 is the height of the base.
    parts.append(qb::latheMesh(bowl, 40, kSteel), place({0.14f, 0.1f, 0.f}));
    return parts;
}

qb::Mesh mixerWhisk() {
    using namespace palette;
    // The whisk hangs from its own origin: the shaft fills y = 0 to −0.14 and the wires end at
    // −0.5.
    qb::Mesh whisk;
    whisk.append(qb::cylinderMesh(0.018f, 0.14f, 12, kSteelDark), place({0.f, -0.07f, 0.f}));
    whisk.append(qb::sphereMesh(0.032f, 8, 16, kSteelDark), place({0.f, -0.14f, 0.f}));
    for (int wire = 0; wire < 4; ++wire) {
        std::vector<glm::vec3> loop;
        // Each wire runs down one side and up the other; its ends hide in the collar.
        for (int i = 0; i <= 40; ++i) {
            // Starting at 0.25 instead of 0 leaves the two ends about 0.004 to either side of the
            // axis at y = −0.146, inside the collar of radius 0.032.
            const float t = 0.25f + (2.f * kPi - 0.5f) * float(i) / 40.f;
            // The drop goes from nearly 0 to 1 at the middle of the loop and back. Its square root
            // in x narrows the top, so the loop is widest, about 0.108, two thirds of the way
            // down.
            const float drop = 0.5f * (1.f - std::cos(t));
            loop.push_back({0.14f * std::sin(t) * std::sqrt(drop), -0.14f - 0.36f * drop, 0.f});
        }
        // A loop already covers two opposite sides, so four of them at 0, 45, 90 and 135 degrees
        // fill the circle. A further step to 180 would repeat the first.
        whisk.append(qb::tubeMesh(loop, 0.008f, 6, false, kSteel),
                     place({}, {0.f, 45.f * float(wire), 0.f}));
    }
    return whisk;
}

qb::Mesh toaster() {
    using namespace palette;
    qb::Mesh mesh;
    mesh.append(qb::roundedBoxMesh({0.8f, 0.5f, 0.52f}, 0.1f, 8, kSky), place({0.f, 0.27f, 0.f}));
    for (const glm::vec3& slot : kToasterSlotPositions) {
        // Only x and z come from the shared slot positions; the height follows the body, whose top
        // is at 0.52.
        mesh.append(qb::roundedBoxMesh({0.62f, 0.02f, 0.12f}, 0.01f, 2, kSteel),
                    place({slot.x, 0.517f, slot.z}));
        // The dark inlay's top at 0.535 lies above the steel's 0.527, so it stays visible.
        mesh.append(qb::roundedBoxMesh({0.54f, 0.02f, 0.06f}, 0.01f, 2, kInk),
                    place({slot.x, 0.525f, slot.z}));
    }
    mesh.append(qb::roundedBoxMesh({0.012f, 0.26f, 0.035f}, 0.006f, 2, kInk),
                place({0.4f, 0.3f, 0.f}));
    mesh.append(qb::roundedBoxMesh({0.07f, 0.05f, 0.12f}, 0.024f, 4, kCoral),
                place({0.43f, 0.4f, 0.f}));
    // The knob's back at z = −0.2575 is just inside the front face at −0.26.
    mesh.append(frontKnob(0.05f, 0.035f, kCream), place({0.26f, 0.18f, -0.275f}));
    for (float x : {-0.3f, 0.3f})
        for (float z : {-0.18f, 0.18f})
            mesh.append(roundedDisc(0.045f, 0.03f, 0.01f, kInk, 12), place({x, 0.f, z}));
    return mesh;
}

qb::Mesh toastSlice() {
    using namespace palette;
    // A square slice with the bread's domed top, seen from the front.
    std::vector<glm::vec2> outline;
    // Appends nine points of an arc. Angles count from +y towards +x, the same way as the atan2(x,
    // y) further down, and the four calls must go round in one direction for the outline to be a
    // single loop.
    const auto add = [&](glm::vec2 centre, float radius, float from, float to) {
        for (int i = 0; i <= 8; ++i) {
            const float a = from + (to - from) * float(i) / 8.f;
            outline.push_back(centre + radius * glm::vec2(std::sin(a), std::cos(a)));
        }
    };
    add({0.13f, -0.12f}, 0.06f, kPi * 0.5f, kPi);        // bottom right
    add({-0.13f, -0.12f}, 0.06f, kPi, kPi * 1.5f);       // bottom left
    // The two bulges run 18 degrees past the vertical, which leaves a shallow dip between them,
    // from 0.18 down to about 0.175.
    add({-0.11f, 0.08f}, 0.1f, kPi * 1.5f, kPi * 2.1f);  // top left bulge
    add({0.11f, 0.08f}, 0.1f, -kPi * 0.1f, kPi * 0.5f);  // top right bulge
    const float depth = 0.035f;
    // The outline has to be complete here, since the lambda measures it by reference.
    qb::Mesh slice = inflatedOutline([&](float a) { return outlineRadiusAt(outline, a); }, depth,
                                     depth, 96, 12, kToast, 0.25f);
    for (qb::Vertex& v : slice.vertices) {
        const float a = std::atan2(v.position.x, v.position.y);
        // Distance from the centre as a share of the outline's radius in that direction, so the
        // crust follows the shape. Below 0.88 it is plain toast, at 0.92 an even mix, and from
        // 0.96 all crust.
        const float edge = glm::length(glm::vec2(v.position)) / outlineRadiusAt(outline, a);
        v.colour = glm::mix(kToast, kCrust, glm::smoothstep(0.88f, 0.96f, edge));
    }
    qb::Mesh mesh;
    // The lowest outline point is −0.12 − 0.06 = −0.18, so this lift stands the slice on y = 0.
    mesh.append(slice, place({0.f, 0.18f, 0.f}));
    return mesh;
}

qb::Mesh microwave() {
    using namespace palette;
    qb::Mesh mesh;
    mesh.append(qb::roundedBoxMesh({1.f, 0.62f, 0.7f}, 0.07f, 6, kMint), place({0.f, 0.35f, 0.f}));
    // Panel, display and its bar have their fronts at z = −0.365, −0.375 and −0.381, each ahead of
    // the one behind it.
    mesh.append(qb::roundedBoxMesh({0.2f, 0.52f, 0.02f}, 0.02f, 2, kCream),
                place({0.355f, 0.35f, -0.355f}));
    mesh.append(qb::roundedBoxMesh({0.14f, 0.07f, 0.02f}, 0.01f, 2, kGlass),
                place({0.355f, 0.54f, -0.365f}));
    mesh.append(qb::roundedBoxMesh({0.1f, 0.03f, 0.01f}, 0.005f, 2, kMint),
                place({0.355f, 0.54f, -0.376f}));
    // The columns at x = 0.32 and 0.39 lie evenly about the panel's centre at 0.355.
    for (int row = 0; row < 2; ++row)
        for (int column = 0; column < 2; ++column)
            mesh.append(
                qb::roundedBoxMesh({0.05f, 0.035f, 0.02f}, 0.01f, 2, row == 0 ? kCoral : kPink),
                place({0.32f + 0.07f * float(column), 0.45f - 0.06f * float(row), -0.365f}));
    mesh.append(frontKnob(0.05f, 0.035f, kWhite), place({0.355f, 0.2f, -0.38f}));
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.26f, 0.26f})
            mesh.append(roundedDisc(0.04f, 0.04f, 0.01f, kInk, 12), place({x, 0.f, z}));
    return mesh;
}

qb::Mesh microwaveDoor() {
    using namespace palette;
    // Hinged at its left edge: the door reaches from x = 0 to the control panel.
    qb::Mesh mesh;
    // The back of the door is at z = 0 and the hinge line at x = 0, so a turn about the local y
    // axis swings it. Moving the parts off that origin would shift the hinge.
    mesh.append(qb::roundedBoxMesh({0.72f, 0.58f, 0.04f}, 0.02f, 4, kCream),
                place({0.36f, 0.31f, -0.02f}));
    // The fronts step outwards again: door −0.04, glass −0.047, and the slanted streak −0.0505.
    mesh.append(qb::roundedBoxMesh({0.52f, 0.4f, 0.01f}, 0.03f, 4, kGlass),
                place({0.31f, 0.31f, -0.042f}));
    mesh.append(qb::roundedBoxMesh({0.12f, 0.3f, 0.005f}, 0.0025f, 2, rgb(0x6c6788)),
                place({0.2f, 0.34f, -0.048f}, {0.f, 0.f, -20.f}));
    mesh.append(qb::roundedBoxMesh({0.035f, 0.42f, 0.05f}, 0.016f, 4, kSteel),
                place({0.66f, 0.31f, -0.06f}));
    return mesh;
}

qb::Mesh oven() {
    using namespace palette;
    qb::Mesh mesh;
    mesh.append(qb::roundedBoxMesh({0.96f, 0.84f, 0.9f}, 0.06f, 6, kPeach),
                place({0.f, 0.44f, 0.f}));
    mesh.append(qb::roundedBoxMesh({0.9f, 0.02f, 0.84f}, 0.01f, 2, kGlass),
                place({0.f, 0.862f, 0.f}));
    for (const glm::vec3& burner : kOvenBurnerPositions) {
        // The plate's top ends level with the burner position, the ring is centred on it, and the
        // middle cap rises 0.01 above it.
        mesh.append(roundedDisc(0.14f, 0.012f, 0.005f, kInk, 28),
                    place(burner - glm::vec3(0, 0.012f, 0)));
        mesh.append(qb::torusMesh(0.12f, 0.014f, 32, 8, kSteelDark), place(burner));
        mesh.append(roundedDisc(0.045f, 0.02f, 0.008f, kSteelDark, 16),
                    place(burner - glm::vec3(0, 0.01f, 0)));
    }
    for (int k = 0; k < 4; ++k) {
        // The four knobs stand at x = −0.3, −0.1, 0.1 and 0.3. Being centred on the front plane,
        // they are half sunk and show a face at z = −0.47, from which the marker below sticks out.
        const glm::vec3 at(-0.3f + 0.2f * float(k), 0.75f, -0.45f);
        mesh.append(frontKnob(0.045f, 0.04f, kCream), place(at));
        mesh.append(qb::roundedBoxMesh({0.012f, 0.05f, 0.01f}, 0.004f, 2, kInk),
                    place(at + glm::vec3(0.f, 0.012f, -0.024f)));
    }
    mesh.append(qb::roundedBoxMesh({0.84f, 0.5f, 0.03f}, 0.03f, 4, kCream),
                place({0.f, 0.35f, -0.455f}));
    mesh.append(qb::roundedBoxMesh({0.6f, 0.26f, 0.01f}, 0.03f, 4, kGlass),
                place({0.f, 0.33f, -0.472f}));
    mesh.append(qb::capsuleMesh(0.024f, 0.62f, 4, 12, kSteel),
                place({0.f, 0.55f, -0.52f}, {0.f, 0.f, 90.f}));
    // The brackets run from the handle's axis at z = −0.52 to −0.46, just behind the door's front
    // at −0.47.
    for (float x : {-0.28f, 0.28f})
        mesh.append(qb::cylinderMesh(0.015f, 0.06f, 8, kSteel),
                    place({x, 0.55f, -0.49f}, {90.f, 0.f, 0.f}));
    for (float x : {-0.4f, 0.4f})
        for (float z : {-0.36f, 0.36f})
            mesh.append(roundedDisc(0.045f, 0.03f, 0.01f, kInk, 12), place({x, 0.f, z}));
    return mesh;
}

}  // namespace quibbo::art
