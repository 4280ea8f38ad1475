// The cake with its stand and cover, plate, coffee cup, jam and spatula.
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/primitives.h"
#include "kitchen_recipes.h"
#include "mesh_kit.h"
#include "palette.h"

namespace quibbo::art {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Angle 0 points along +x and grows towards +z; the height is passed through unchanged.
glm::vec3 onCircle(float radius, float angle, float y) {
    return {radius * std::cos(angle), y, radius * std::sin(angle)};
}

}  // namespace

qb::Mesh cake() {
    using namespace palette;
    qb::Mesh mesh;
    // The layers span y = 0 to 0.16, 0.15 to 0.2, 0.19 to 0.34 and 0.32 to 0.39. They overlap, so
    // a new thickness in one moves the start of those above.
    mesh.append(roundedDisc(0.4f, 0.16f, 0.025f, kSponge, 40));
    mesh.append(roundedDisc(0.41f, 0.05f, 0.022f, kStrawberry, 40), place({0.f, 0.15f, 0.f}));
    mesh.append(roundedDisc(0.4f, 0.15f, 0.025f, kSponge, 40), place({0.f, 0.19f, 0.f}));
    mesh.append(roundedDisc(0.415f, 0.07f, 0.03f, kIcing, 40), place({0.f, 0.32f, 0.f}));
    // Icing drips of uneven length down the side.
    constexpr float kDrips[] = {0.09f, 0.14f, 0.07f, 0.12f, 0.1f,
                                0.16f, 0.08f, 0.13f, 0.11f, 0.15f};
    for (int i = 0; i < 10; ++i) {
        const float length = kDrips[i];
        // The offset of 0.3 of a step turns the first drip to 10.8 degrees, so the ring does not
        // begin in line with the first dollop at 0.
        const float a = 2.f * kPi * (float(i) + 0.3f) / 10.f;
        // The centre sinks by half of what the length adds, so the upper ends stay level and only
        // the lower ends differ: the 0.16 drip hangs 0.09 below the 0.07 one.
        mesh.append(qb::capsuleMesh(0.04f, length + 0.08f, 4, 12, kIcing),
                    place(onCircle(0.39f, a, 0.36f - length * 0.5f)));
    }
    // Dollops of pink cream round the top and a cherry in the middle.
    for (int i = 0; i < 9; ++i) {
        const glm::vec3 at = onCircle(0.31f, 2.f * kPi * float(i) / 9.f, 0.4f);
        mesh.append(qb::sphereMesh(0.05f, 8, 16, kPink), place(at, {}, {1.f, 0.8f, 1.f}));
        mesh.append(qb::coneMesh(0.03f, 0.05f, 12, kPink), place(at + glm::vec3(0.f, 0.05f, 0.f)));
    }
    constexpr glm::vec4 kSprinkles[] = {kSky, kButter, kLavender, kMint};
    for (int i = 0; i < 14; ++i) {
        // Each step is about 137.5 degrees, so consecutive sprinkles land far apart.
        const float a = 2.f * kPi * float(i) * 0.382f;
        // Multiplying by 7 modulo 10 gives 0, 7, 4, 1, 8 and so on, using every digit once before
        // repeating. The radius stays between 0.08 and 0.224, inside the dollops at 0.31.
        const float r = 0.08f + 0.16f * float((i * 7) % 10) / 10.f;
        mesh.append(qb::capsuleMesh(0.012f, 0.05f, 3, 8, kSprinkles[i % 4]),
                    place(onCircle(r, a, 0.392f), {0.f, float(i) * 47.f, 90.f}));
    }
    mesh.append(qb::sphereMesh(0.075f, 12, 20, kCherry), place({0.f, 0.46f, 0.f}));
    // A glint centred just under the cherry's surface, of which only the outer part shows.
    mesh.append(qb::sphereMesh(0.02f, 6, 10, kWhite), place({-0.03f, 0.5f, -0.04f}));
    const std::vector<glm::vec3> stem{{0.f, 0.52f, 0.f}, {0.015f, 0.58f, 0.f}, {0.05f, 0.63f, 0.f}};
    mesh.append(qb::tubeMesh(stem, 0.01f, 6, false, kStem));
    return mesh;
}

qb::Mesh cakeStand() {
    using namespace palette;
    // The top is at y = 1 and flat out to radius 0.43, a little wider than the cake's 0.415.
    const std::vector<glm::vec2> column{
        {0.f, 0.f},      {0.26f, 0.f},    {0.27f, 0.02f}, {0.26f, 0.045f},
        {0.12f, 0.08f},  {0.075f, 0.14f}, {0.06f, 0.3f},  {0.06f, 0.7f},
        {0.075f, 0.86f}, {0.12f, 0.92f},  {0.12f, 0.92f}, {0.44f, 0.94f},
        {0.46f, 0.96f},  {0.45f, 0.99f},  {0.43f, 1.f},   {0.f, 1.f}};
    return qb::latheMesh(column, 36, kPink);
}

qb::Mesh cakeCover() {
    const glm::vec4 glass = rgb(0xe4f4ff);
    // A thin dome shell: up the outside, over the top, down the inside.
    std::vector<glm::vec2> shell;
    constexpr int kSteps = 12;
    for (int i = 0; i <= kSteps; ++i) {
        const float a = kPi * 0.5f * float(i) / float(kSteps);
        // The last radius is written as exactly 0, because the float cosine of a quarter turn is
        // not quite zero and the dome would not close on the axis.
        shell.push_back({i == kSteps ? 0.f : 0.5f * std::cos(a), 0.64f * std::sin(a)});
    }
    qb::Mesh mesh = qb::latheMesh(shell, 40, glass);
    // Reversed inside wall, slightly smaller, so the glass has a thickness.
    std::vector<glm::vec2> inside;
    for (int i = kSteps; i >= 0; --i) {
        const float a = kPi * 0.5f * float(i) / float(kSteps);
        inside.push_back({i == kSteps ? 0.f : 0.485f * std::cos(a), 0.625f * std::sin(a)});
    }
    mesh.append(qb::latheMesh(inside, 40, glass));
    // The ring sits midway between the walls at 0.5 and 0.485. Its tube radius of 0.012 is more
    // than half that gap, so it closes the open rim.
    mesh.append(qb::torusMesh(0.4925f, 0.012f, 40, 6, glass), place({0.f, 0.008f, 0.f}));
    mesh.append(qb::sphereMesh(0.06f, 10, 16, palette::kPink), place({0.f, 0.68f, 0.f}));
    return mesh;
}

qb::Mesh plate() {
    using namespace palette;
    // The underside's middle is raised to 0.012, so the plate rests on the foot between radius
    // 0.24 and 0.27. From there the profile goes out round the rim and back to the centre.
    const std::vector<glm::vec2> profile{
        {0.f, 0.012f},   {0.23f, 0.012f}, {0.24f, 0.f},     {0.27f, 0.f},     {0.3f, 0.02f},
        {0.44f, 0.055f}, {0.47f, 0.068f}, {0.475f, 0.076f}, {0.465f, 0.082f}, {0.43f, 0.073f},
        {0.3f, 0.036f},  {0.27f, 0.03f},  {0.f, 0.03f}};
    qb::Mesh mesh = qb::latheMesh(profile, 48, kWhite);
    // The upper surface is at about 0.0645 here, so only the top of the ring shows as a painted
    // line.
    mesh.append(qb::torusMesh(0.4f, 0.008f, 48, 6, kSky), place({0.f, 0.062f, 0.f}));
    return mesh;
}

qb::Mesh coffeeCup() {
    using namespace palette;
    const std::vector<glm::vec2> saucer{{0.f, 0.008f},   {0.12f, 0.008f}, {0.13f, 0.f},
                                        {0.15f, 0.f},    {0.26f, 0.03f},  {0.28f, 0.04f},
                                        {0.27f, 0.046f}, {0.17f, 0.025f}, {0.f, 0.022f}};
    qb::Mesh mesh = qb::latheMesh(saucer, 40, kWhite);
    const std::vector<glm::vec2> cup{
        {0.f, 0.02f},    {0.1f, 0.02f},   {0.1f, 0.02f},   {0.12f, 0.03f},  {0.15f, 0.09f},
        {0.175f, 0.18f}, {0.19f, 0.26f},  {0.195f, 0.31f}, {0.19f, 0.318f}, {0.18f, 0.31f},
        {0.176f, 0.27f}, {0.176f, 0.27f}, {0.f, 0.27f}};
    qb::Mesh body = qb::latheMesh(cup, 40, kLavender);
    // The coffee's surface: the last ring of the cup's profile.
    for (qb::Vertex& v : body.vertices)
        if (v.position.y > 0.26f && v.position.y < 0.28f && v.normal.y > 0.9f) v.colour = kCoffee;
    mesh.append(body);
    mesh.append(qb::torusMesh(0.19f, 0.008f, 40, 6, kWhite), place({0.f, 0.2f, 0.f}));
    std::vector<glm::vec3> handle;
    for (int i = 0; i <= 12; ++i) {
        // Half an ellipse from (0.17, 0.265) out to x = 0.26 and back to (0.17, 0.115).
        const float a = -kPi * 0.5f + kPi * float(i) / 12.f;
        handle.push_back({0.17f + 0.09f * std::cos(a), 0.19f - 0.075f * std::sin(a), 0.f});
    }
    mesh.append(qb::tubeMesh(handle, 0.024f, 10, false, kLavender));
    return mesh;
}

qb::Mesh jamPuddle() {
    using namespace palette;
    const auto blob = [](float a) {
        // Whole-number wave counts make the radius equal at 0 and a full turn, so the outline
        // closes. The amplitudes add up to 0.2, which keeps it between 0.288 and 0.432.
        return 0.36f * (1.f + 0.1f * std::sin(3.f * a + 0.5f) + 0.06f * std::sin(5.f * a + 1.3f) +
                        0.04f * std::sin(7.f * a + 2.f));
    };
    const float top = 0.045f;
    qb::Mesh splash = inflatedOutline(blob, top, 0.004f, 120, 12, kJam, 0.6f);
    // Colouring comes before the splash is laid down, while its thickness still runs along −z. The
    // lighter tint starts at half the height.
    for (qb::Vertex& v : splash.vertices)
        v.colour =
            glm::mix(kJam, rgb(0xf27aa0), 0.5f * glm::smoothstep(0.5f, 1.f, -v.position.z / top));
    qb::Mesh mesh;
    // Lying down: the pillow's front turns to face up.
    mesh.append(splash, place({0.f, 0.004f, 0.f}, {90.f, 0.f, 0.f}));
    // The drops' centres lie beyond the largest possible splash radius of 0.432, and squashed to a
    // half height of 0.02 they just touch the table.
    for (const glm::vec3& drop : {glm::vec3(0.44f, 0.02f, 0.12f), glm::vec3(-0.2f, 0.02f, -0.43f),
                                  glm::vec3(-0.42f, 0.02f, 0.26f)})
        mesh.append(qb::sphereMesh(0.045f, 8, 16, kJam), place(drop, {}, {1.f, 0.45f, 1.f}));
    return mesh;
}

qb::Mesh jamJar() {
    using namespace palette;
    const std::vector<glm::vec2> jar{{0.f, 0.f},      {0.17f, 0.f},   {0.2f, 0.02f},
                                     {0.215f, 0.06f}, {0.22f, 0.2f},  {0.215f, 0.3f},
                                     {0.19f, 0.34f},  {0.17f, 0.35f}, {0.17f, 0.36f},
                                     {0.17f, 0.36f},  {0.f, 0.36f}};
    qb::Mesh mesh = qb::latheMesh(jar, 40, kJam);
    // An open two-point profile: a plain band 0.003 outside the jar's widest radius of 0.22.
    const std::vector<glm::vec2> label{{0.223f, 0.1f}, {0.223f, 0.24f}};
    mesh.append(qb::latheMesh(label, 40, kCream));
    mesh.append(roundedDisc(0.19f, 0.07f, 0.025f, kStrawberry, 40), place({0.f, 0.34f, 0.f}));
    mesh.append(qb::torusMesh(0.19f, 0.012f, 40, 6, kWhite), place({0.f, 0.37f, 0.f}));
    return mesh;
}

qb::Mesh spatula() {
    using namespace palette;
    qb::Mesh mesh;
    // The spatula is laid out along +x: the handle, then a collar from 0.72 to 0.8, a neck from
    // 0.78 to 0.94 and the blade from 0.9 to 1.5, each overlapping the next.
    mesh.append(qb::capsuleMesh(0.045f, 0.74f, 6, 16, kWood),
                place({0.37f, 0.045f, 0.f}, {0.f, 0.f, 90.f}, {1.f, 1.f, 0.8f}));
    mesh.append(qb::torusMesh(0.022f, 0.008f, 16, 6, kWoodDark), place({0.08f, 0.084f, 0.f}));
    mesh.append(qb::cylinderMesh(0.05f, 0.08f, 16, kSteel),
                place({0.76f, 0.045f, 0.f}, {0.f, 0.f, 90.f}));
    mesh.append(qb::roundedBoxMesh({0.16f, 0.03f, 0.1f}, 0.012f, 4, kSteel),
                place({0.86f, 0.035f, 0.f}));
    mesh.append(qb::roundedBoxMesh({0.6f, 0.035f, 0.46f}, 0.017f, 4, kCoral),
                place({1.2f, 0.02f, 0.f}));
    // The strips rise 0.004 above the blade's top at 0.0375.
    for (float z : {-0.12f, 0.f, 0.12f})
        mesh.append(qb::roundedBoxMesh({0.34f, 0.006f, 0.05f}, 0.003f, 2, rgb(0xc95a4c)),
                    place({1.22f, 0.0385f, z}));
    return mesh;
}

}  // namespace quibbo::art
