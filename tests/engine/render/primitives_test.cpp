// Generated shapes: every solid is closed, wound with its vertex normals, faces outwards
// (a positive volume close to the ideal one) and fills the box its parameters promise.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/primitives.h"
#include "mesh_checks.h"
#include "support/test_engine.h"

namespace qb {
namespace {

// Generates meshes and judges them by geometry instead of by exact vertex lists. Each solid in the
// table goes through the shared mesh checks, and then its bounds and volume are compared with the
// ideal shape. The later tests cover what the table leaves open: smooth and split normals, the
// one-sided plane, vertex colours, recomputed normals, and whether the winding agrees with what
// the camera projects to the screen.
constexpr float kPi = std::numbers::pi_v<float>;

struct SolidCase {
    std::string name;
    // A function and not a finished mesh, so the generator runs inside its own test and not while
    // the cases are being listed.
    std::function<Mesh()> make;
    // The expected bounding box, compared per axis with an absolute tolerance of 0.02.
    glm::vec3 min, max;
    float volume;
    float volumeTolerance;  // relative: tessellation shaves a little off round shapes
};

void PrintTo(const SolidCase& c, std::ostream* os) {
    *os << c.name;
}

// Half a unit circle in the XY plane, from (1, 0, 0) over the top to (-1, 0, 0). Dividing by
// points - 1 includes both ends, so at least two points are needed; a single one would compute 0 /
// 0.
std::vector<glm::vec3> arc(int points) {
    std::vector<glm::vec3> path;
    for (int i = 0; i < points; ++i) {
        const float a = kPi * float(i) / float(points - 1);
        path.push_back({std::cos(a), std::sin(a), 0.f});
    }
    return path;
}

// A ring that rises and dips twice, so the path does not lie in one plane. Dividing by points
// stops one step short of the start: the closed tube joins the last point to the first, and a
// repeated point would add a segment of no length.
std::vector<glm::vec3> loop(int points) {
    std::vector<glm::vec3> path;
    for (int i = 0; i < points; ++i) {
        const float a = 2.f * kPi * float(i) / float(points);
        path.push_back({std::cos(a), 0.3f * std::sin(2.f * a), std::sin(a)});
    }
    return path;
}

// A box's volume less what rounding takes off its twelve edges and eight corners.
float roundedBoxVolume(const glm::vec3& size, float r) {
    // Each axis has four edges, and each edge has a straight part of its size less 2r. For a unit
    // box with r = 0.2 that makes 4 * (3 - 1.2) = 7.2.
    const float edges = 4.f * (size.x + size.y + size.z - 6.f * r);
    // Along the edges, rounding leaves a quarter circle of each r by r square. The eight corners
    // together are a cube of side 2r less a whole sphere. For the unit box with r = 0.2 this gives
    // 1 - 0.062 - 0.030, about 0.908.
    return size.x * size.y * size.z - edges * (r * r - kPi * r * r / 4.f) -
           8.f * (r * r * r - kPi * r * r * r / 6.f);
}

float loopLength(const std::vector<glm::vec3>& path) {
    float length = 0.f;
    // The modulo adds the closing step from the last point back to the first.
    for (std::size_t i = 0; i < path.size(); ++i)
        length += glm::length(path[(i + 1) % path.size()] - path[i]);
    return length;
}

// Radius and height, starting and ending on the axis: out along the bottom, up the outer wall,
// over the rim, down the inside and back across the floor. This encloses a solid with walls and
// floor 0.1 thick, hence the hollow of radius 0.4 and height 0.9 in its volume. The repeated
// points must not leave zero-area triangles.
const glm::vec2 kCupProfile[] = {{0.f, 0.f},  {0.5f, 0.f},  {0.5f, 0.f},  {0.5f, 1.f},
                                 {0.4f, 1.f}, {0.4f, 0.1f}, {0.4f, 0.1f}, {0.f, 0.1f}};

const std::vector<SolidCase>& solidCases() {
    // Static, so the returned reference stays valid and the table is built once. Some ideal
    // volumes: the capsule's length of 3 includes its caps, leaving a cylinder of length 2 plus
    // one sphere of radius 0.5, and the tubes are their cross-section times the length of their
    // path.
    static const std::vector<SolidCase> cases = {
        {"Box",
         [] {
             return boxMesh({1.f, 2.f, 3.f});
         },
         {-0.5f, -1.f, -1.5f},
         {0.5f, 1.f, 1.5f},
         6.f,
         1e-4f},
        {"RoundedBox",
         [] {
             return roundedBoxMesh({1.f, 1.f, 1.f}, 0.2f, 8);
         },
         glm::vec3(-0.5f), glm::vec3(0.5f), roundedBoxVolume(glm::vec3(1.f), 0.2f), 0.01f},
        {"RoundedBoxOddSegments",
         [] {
             return roundedBoxMesh({2.f, 0.4f, 1.f}, 0.1f, 3);
         },
         {-1.f, -0.2f, -0.5f},
         {1.f, 0.2f, 0.5f},
         roundedBoxVolume({2.f, 0.4f, 1.f}, 0.1f),
         0.01f},
        {"RoundedBoxFullyRound",
         [] {
             // With the radius at half the side, the flat faces and straight edges shrink to
             // nothing and the box becomes a sphere of diameter 1. The vanished parts must leave
             // no degenerate triangles.
             return roundedBoxMesh({1.f, 1.f, 1.f}, 0.5f, 16);
         },
         glm::vec3(-0.5f), glm::vec3(0.5f), 4.f / 3.f * kPi * 0.125f, 0.02f},
        {"Cylinder",
         [] { return cylinderMesh(0.5f, 2.f, 32); },
         {-0.5f, -1.f, -0.5f},
         {0.5f, 1.f, 0.5f},
         kPi * 0.25f * 2.f,
         0.01f},
        {"Cone",
         [] { return coneMesh(1.f, 3.f, 32); },
         {-1.f, -1.5f, -1.f},
         {1.f, 1.5f, 1.f},
         kPi,
         0.01f},
        {"Sphere", [] { return sphereMesh(2.f, 24, 48); }, glm::vec3(-2.f), glm::vec3(2.f),
         4.f / 3.f * kPi * 8.f, 0.02f},
        {"Torus",
         [] { return torusMesh(1.f, 0.25f, 48, 16); },
         {-1.25f, -0.25f, -1.25f},
         {1.25f, 0.25f, 1.25f},
         2.f * kPi * kPi * 0.0625f,
         0.04f},
        {"Capsule",
         [] { return capsuleMesh(0.5f, 3.f, 12, 48); },
         {-0.5f, -1.5f, -0.5f},
         {0.5f, 1.5f, 0.5f},
         kPi * 0.25f * 2.f + 4.f / 3.f * kPi * 0.125f,
         0.01f},
        {"LatheCup",
         [] { return latheMesh(kCupProfile, 48); },
         {-0.5f, 0.f, -0.5f},
         {0.5f, 1.f, 0.5f},
         kPi * (0.25f - 0.16f * 0.9f),
         0.01f},
        {"TubeArc",
         [] { return tubeMesh(arc(64), 0.1f, 24); },
         {-1.1f, 0.f, -0.1f},
         {1.1f, 1.1f, 0.1f},
         kPi * 0.01f * kPi,
         0.02f},
        {"TubeLoop",
         [] { return tubeMesh(loop(96), 0.05f, 16, true); },
         {-1.05f, -0.35f, -1.05f},
         {1.05f, 0.35f, 1.05f},
         loopLength(loop(96)) * kPi * 0.0025f,
         0.04f},
    };
    return cases;
}

class SolidTest : public testing::TestWithParam<SolidCase> {};

TEST_P(SolidTest, IsClosedWoundOutwardsAndFillsItsBounds) {
    const SolidCase& c = GetParam();
    const Mesh mesh = c.make();
    // The shared checks loop over triangles and vertices, so an empty mesh would pass them all.
    ASSERT_FALSE(mesh.indices.empty());
    test::expectWellFormed(mesh);
    test::expectWindingMatchesNormals(mesh);
    test::expectClosed(mesh);

    const Bounds b = mesh.localBounds();
    for (int axis = 0; axis < 3; ++axis) {
        EXPECT_NEAR(b.min[axis], c.min[axis], 0.02f) << "axis " << axis;
        EXPECT_NEAR(b.max[axis], c.max[axis], 0.02f) << "axis " << axis;
    }
    // The volume is signed. A mesh turned inside out together with its normals would pass the
    // winding and closed checks, but it comes out negative here.
    EXPECT_NEAR(test::signedVolume(mesh), c.volume, c.volume * c.volumeTolerance);
}

INSTANTIATE_TEST_SUITE_P(Primitives, SolidTest, testing::ValuesIn(solidCases()),
                         [](const auto& tested) { return tested.param.name; });

TEST(PrimitivesTest, RoundShapesHaveSmoothNormalsThatPointAwayFromTheirCentre) {
    // Away from hard edges a vertex normal is the direction from the shape's centre.
    const Mesh sphere = sphereMesh(1.f, 8, 16);
    for (const Vertex& v : sphere.vertices)
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.999f);
    // Half the side as radius makes this box a sphere, so the same test of normals applies.
    const Mesh rounded = roundedBoxMesh(glm::vec3(1.f), 0.5f, 6);
    for (const Vertex& v : rounded.vertices)
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.999f);
    const Mesh torus = torusMesh(1.f, 0.2f, 16, 8);
    for (const Vertex& v : torus.vertices) {
        // The nearest point on the circle through the middle of the tube. Normalising finds it
        // only because that circle has radius 1.
        const glm::vec3 ring = glm::normalize(glm::vec3(v.position.x, 0.f, v.position.z));
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position - ring)), 0.999f);
    }
}

TEST(PrimitivesTest, HardEdgesSplitNormals) {
    // A cylinder's caps are flat and its side is radial: no vertex leans between them.
    const Mesh cylinder = cylinderMesh(1.f, 1.f, 12);
    for (const Vertex& v : cylinder.vertices) {
        const bool cap = std::abs(std::abs(v.normal.y) - 1.f) < 1e-5f;
        const bool side = std::abs(v.normal.y) < 1e-5f;
        EXPECT_TRUE(cap || side) << v.normal.x << " " << v.normal.y << " " << v.normal.z;
    }
    const Mesh box = boxMesh(glm::vec3(1.f));
    // Six faces with four corners each: no vertex is shared between faces, since each needs its
    // own normal.
    EXPECT_EQ(box.vertices.size(), 24u);
    for (const Vertex& v : box.vertices) EXPECT_FLOAT_EQ(glm::length(v.normal), 1.f);
}

TEST(PrimitivesTest, PlaneFacesUpOverItsSize) {
    const Mesh plane = planeMesh({2.f, 4.f}, 3, {1.f, 0.f, 0.f, 1.f});
    // The closed check is left out on purpose here, because a single sheet has open borders.
    test::expectWellFormed(plane);
    test::expectWindingMatchesNormals(plane);
    // Three divisions each way make 9 cells of two triangles, or 54 indices.
    EXPECT_EQ(plane.indices.size(), 3u * 2u * 9u);
    const Bounds b = plane.localBounds();
    EXPECT_EQ(b.min, glm::vec3(-1.f, 0.f, -2.f));
    EXPECT_EQ(b.max, glm::vec3(1.f, 0.f, 2.f));
    for (std::size_t t = 0; t < plane.indices.size(); t += 3) {
        const glm::vec3 n = frontNormal(plane.vertices[plane.indices[t]].position,
                                        plane.vertices[plane.indices[t + 1]].position,
                                        plane.vertices[plane.indices[t + 2]].position);
        EXPECT_GT(n.y, 0.f);
    }
}

TEST(PrimitivesTest, EveryVertexCarriesTheGivenColour) {
    const glm::vec4 pink(1.f, 0.6f, 0.8f, 1.f);
    for (const Mesh& mesh :
         {roundedBoxMesh(glm::vec3(1.f), 0.1f, 4, pink), cylinderMesh(1.f, 1.f, 8, pink),
          tubeMesh(arc(5), 0.1f, 6, false, pink)})
        for (const Vertex& v : mesh.vertices) EXPECT_EQ(v.colour, pink);
    // The loop binds to a member of the temporary mesh, which keeps that mesh alive until the loop
    // ends. With no colour given, vertices are white.
    for (const Vertex& v : sphereMesh(1.f).vertices) EXPECT_EQ(v.colour, glm::vec4(1.f));
}

TEST(PrimitivesTest, RecomputedNormalsFollowTheSurface) {
    Mesh sphere = sphereMesh(1.f, 16, 32);
    // Overwrites the normals with one wrong direction, so a recompute that did nothing would fail.
    for (Vertex& v : sphere.vertices) v.normal = {0.f, 0.f, -1.f};
    recomputeNormals(sphere);
    for (std::uint32_t i : sphere.indices) {
        const Vertex& v = sphere.vertices[i];
        EXPECT_NEAR(glm::length(v.normal), 1.f, 1e-5f);
        // Looser than for generated normals: 0.98 allows a lean of about 11 degrees.
        EXPECT_GT(glm::dot(v.normal, glm::normalize(v.position)), 0.98f);
    }
}

TEST(PrimitivesTest, FacesTowardsTheCameraAreCounterClockwiseOnScreen) {
    // Ties the winding to the camera's left-handed matrices: what the renderer culls.
    test::TestEngine engine;
    GameObject& eye = engine.createObject("Camera");
    // Off all three axes, so the view is not lined up with the box's faces. The meshes are used
    // unplaced, so their vertex positions serve as world positions.
    eye.transform().setPosition({0.4f, 0.7f, -4.f});
    eye.transform().lookAt(glm::vec3(0.f));
    const Camera& camera = eye.addComponent<Camera>();
    const glm::vec2 screen(800.f, 600.f);
    int facing = 0;
    for (const Mesh& mesh : {roundedBoxMesh(glm::vec3(1.f), 0.2f, 4), sphereMesh(0.8f)}) {
        for (std::size_t t = 0; t < mesh.indices.size(); t += 3) {
            const glm::vec3 a = mesh.vertices[mesh.indices[t]].position;
            const glm::vec3 b = mesh.vertices[mesh.indices[t + 1]].position;
            const glm::vec3 c = mesh.vertices[mesh.indices[t + 2]].position;
            // The cosine between the triangle's front normal and the direction from its middle to
            // the eye: positive when the front faces the camera.
            const float towards =
                glm::dot(glm::normalize(frontNormal(a, b, c)),
                         glm::normalize(eye.transform().position() - (a + b + c) / 3.f));
            // Skips triangles within about 3 degrees of edge-on, where rounding could flip the
            // sign of the screen area.
            if (std::abs(towards) < 0.05f) continue;  // edge-on: too close to call
            const glm::vec3 sa = camera.worldToScreenPoint(a, screen);
            const glm::vec3 sb = camera.worldToScreenPoint(b, screen);
            const glm::vec3 sc = camera.worldToScreenPoint(c, screen);
            // Twice the signed area on screen, positive for counter-clockwise corners when y runs
            // up: (0,0), (1,0), (0,1) gives 1.
            const float area = (sb.x - sa.x) * (sc.y - sa.y) - (sb.y - sa.y) * (sc.x - sa.x);
            // Tests both directions, so triangles facing away must also come out clockwise.
            EXPECT_EQ(area > 0.f, towards > 0.f) << "triangle " << t / 3;
            facing += towards > 0.f;
        }
    }
    // Guards against a run that proves nothing because every triangle was skipped or faced away.
    EXPECT_GT(facing, 0);
}

}  // namespace
}  // namespace qb
