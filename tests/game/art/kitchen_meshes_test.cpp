// The kitchen meshes: built once and shared, wound with their normals, outward facing, and
// of the sizes the levels are laid out for.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>

#include "engine/render/mesh_checks.h"
#include "game/art/kitchen_meshes.h"

namespace quibbo {
namespace {

KitchenMesh kindAt(int k) {
    return static_cast<KitchenMesh>(k);
}

class EveryKitchenMesh : public testing::TestWithParam<int> {};

TEST_P(EveryKitchenMesh, IsWoundWithItsNormalsAndFacesOutwards) {
    const auto mesh = kitchenMesh(kindAt(GetParam()));
    ASSERT_TRUE(mesh);
    ASSERT_FALSE(mesh->indices.empty());
    qb::test::expectWellFormed(*mesh);
    qb::test::expectWindingMatchesNormals(*mesh, 0.f);
    EXPECT_GT(qb::test::signedVolume(*mesh), 0.f);
    for (const qb::Vertex& v : mesh->vertices) {
        for (int k = 0; k < 4; ++k) {
            EXPECT_GE(v.colour[k], 0.f);
            EXPECT_LE(v.colour[k], 1.f);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(KitchenMeshes, EveryKitchenMesh, testing::Range(0, kKitchenMeshCount),
                         [](const auto& tested) {
                             return std::string(kitchenMeshName(kindAt(tested.param)));
                         });

TEST(KitchenMeshesTest, AreBuiltOnceAndNamedApart) {
    std::set<std::string_view> names;
    for (int k = 0; k < kKitchenMeshCount; ++k) {
        EXPECT_EQ(kitchenMesh(kindAt(k)), kitchenMesh(kindAt(k)));
        EXPECT_TRUE(names.insert(kitchenMeshName(kindAt(k))).second);
    }
    EXPECT_EQ(kitchenMeshName(KitchenMesh::MicrowaveDoor), "MicrowaveDoor");
}

struct SizeCase {
    KitchenMesh kind;
    glm::vec3 min, max;
};

// The boxes the levels are laid out around, with a little slack for decoration.
const SizeCase kSizes[] = {
    {KitchenMesh::Hero, glm::vec3(-0.5f, -0.5f, -0.52f), glm::vec3(0.5f)},
    {KitchenMesh::TableTile, {-0.5f, -0.1f, -0.5f}, {0.5f, 0.f, 0.5f}},
    {KitchenMesh::TableCut, {-0.5f, -0.5f, 0.f}, {0.5f, -0.02f, 0.03f}},
    {KitchenMesh::TableEdge, {-0.5f, -0.34f, -0.15f}, {0.5f, 0.f, 0.155f}},
    {KitchenMesh::Star, {-0.39f, -0.35f, -0.12f}, {0.39f, 0.41f, 0.12f}},
    {KitchenMesh::CakeStand, {-0.46f, 0.f, -0.46f}, {0.46f, 1.f, 0.46f}},
};

TEST(KitchenMeshesTest, FitTheCellsTheyStandIn) {
    for (const SizeCase& c : kSizes) {
        const qb::Bounds b = kitchenMesh(c.kind)->localBounds();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_NEAR(b.min[axis], c.min[axis], 0.02f)
                << kitchenMeshName(c.kind) << " axis " << axis;
            EXPECT_NEAR(b.max[axis], c.max[axis], 0.02f)
                << kitchenMeshName(c.kind) << " axis " << axis;
        }
    }
    // Everything that stands on the table stands on y = 0 and stays inside one cell (the
    // spatula reaches over its neighbour, the door swings out of its microwave).
    for (KitchenMesh kind :
         {KitchenMesh::Kettle, KitchenMesh::Mixer, KitchenMesh::Cake, KitchenMesh::Toaster,
          KitchenMesh::Microwave, KitchenMesh::Oven, KitchenMesh::JamPuddle, KitchenMesh::JamJar,
          KitchenMesh::Plate, KitchenMesh::CoffeeCup, KitchenMesh::Ant, KitchenMesh::PressButton}) {
        const qb::Bounds b = kitchenMesh(kind)->localBounds();
        EXPECT_NEAR(b.min.y, 0.f, 0.005f) << kitchenMeshName(kind);
        EXPECT_LE(std::max(b.size().x, b.size().z), 1.01f) << kitchenMeshName(kind);
    }
}

TEST(KitchenMeshesTest, MovingPartsMeetTheirBodies) {
    // Eyes sit on the flat of the hero's front face, whole.
    const qb::Bounds eye = kitchenMesh(KitchenMesh::HeroEye)->localBounds();
    for (const glm::vec3& at : kHeroEyePositions) {
        EXPECT_FLOAT_EQ(at.z, -0.5f);
        EXPECT_LE(std::abs(at.x) + eye.extents().x, 0.5f - 0.2f);
        EXPECT_LE(std::abs(at.y) + eye.extents().y, 0.5f - 0.2f);
    }
    // The door hangs on the microwave's front, within its width, and swings about its edge.
    const qb::Bounds microwave = kitchenMesh(KitchenMesh::Microwave)->localBounds();
    const qb::Bounds door = kitchenMesh(KitchenMesh::MicrowaveDoor)->localBounds();
    EXPECT_NEAR(door.min.x, 0.f, 0.005f);
    EXPECT_NEAR(door.max.z, 0.f, 0.005f);
    EXPECT_GE(kMicrowaveDoorHinge.x, microwave.min.x);
    EXPECT_LE(kMicrowaveDoorHinge.x + door.max.x, microwave.max.x);
    EXPECT_LE(kMicrowaveDoorHinge.y + door.max.y, microwave.max.y);
    // Steam leaves from the end of the kettle's spout.
    const qb::Bounds kettle = kitchenMesh(KitchenMesh::Kettle)->localBounds();
    EXPECT_NEAR(kKettleSpoutTip.x, kettle.max.x - 0.05f, 0.02f);
    // The whisk hangs from the mixer's head into its bowl.
    const qb::Bounds mixer = kitchenMesh(KitchenMesh::Mixer)->localBounds();
    const qb::Bounds whisk = kitchenMesh(KitchenMesh::MixerWhisk)->localBounds();
    EXPECT_LT(kMixerWhiskPosition.y, mixer.max.y);
    EXPECT_GT(kMixerWhiskPosition.y + whisk.min.y, 0.1f);
    // Flames stand on the burners, which lie on the stove's top.
    const float stoveTop = kitchenMesh(KitchenMesh::Oven)->localBounds().max.y;
    for (const glm::vec3& burner : kOvenBurnerPositions) EXPECT_NEAR(burner.y, stoveTop, 0.02f);
    // Toast stands in the slots, sticking out of the top.
    const float toasterTop = kitchenMesh(KitchenMesh::Toaster)->localBounds().max.y;
    const qb::Bounds toast = kitchenMesh(KitchenMesh::ToastSlice)->localBounds();
    for (const glm::vec3& slot : kToasterSlotPositions) {
        EXPECT_LT(slot.y + toast.max.y, toasterTop + 0.25f);
        EXPECT_GT(slot.y + toast.max.y, toasterTop + 0.05f);
    }
}

}  // namespace
}  // namespace quibbo
