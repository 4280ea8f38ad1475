#pragma once
// The kitchen's meshes, made by code from primitives with vertex colours (a bright pastel
// look; a white material shows them as they are). Sizes are world units for a hero that is a
// 1 × 1 × 1 cube on a table of 1 × 1 cells. Unless a kind says otherwise a mesh stands on its
// local origin (its bottom at y = 0, centred in x and z) and its front faces −z, towards a
// camera that looks along +z.
//
// Meshes are built on first use and shared; call from the main thread.

#include <array>
#include <memory>
#include <string_view>

#include <glm/vec3.hpp>

#include "engine/render/mesh.h"

namespace quibbo {

enum class KitchenMesh {
    Hero,           // soft rounded cube centred on the origin, blushing cheeks on its −z face
    HeroEye,        // one eye, centred on the origin, looking along −z; see kHeroEyePositions
    Star,           // puffy five-pointed pickup centred on the origin, upright in the xy plane
    Kettle,         // enamel kettle without its lid; spout towards +x
    KettleLid,      // lid with knob, standing on its origin; see kKettleLidPosition
    Mixer,          // steel stand mixer with its bowl, head over the bowl towards +x
    MixerWhisk,     // balloon whisk hanging down from its origin, spins about y
    Cake,           // layered cake with icing drips and a cherry
    CakeStand,      // pedestal one unit high, to be stretched along y
    CakeCover,      // glass dome over the cake (draw it with a see-through material)
    Spatula,        // lying flat, blade up: pivots at the handle's end on the origin along +x
    Toaster,        // toaster without its toast, slots running along x
    ToastSlice,     // one slice, upright in the xy plane; see kToasterSlotPositions
    Microwave,      // microwave without its door
    MicrowaveDoor,  // the door: hinge line on the origin along y, the door reaching to +x
    Oven,           // stove with four burners on top and an oven door at the front
    JamPuddle,      // flat splash of jam on the table
    JamJar,         // jar of jam with a lid and a label
    Plate,          // dinner plate
    CoffeeCup,      // cup of coffee on a saucer, handle towards +x
    Ant,            // cartoon ant walking along +z
    PressButton,    // round pressure button on a flat base
    TableTile,      // one table cell, top face at y = 0, slightly bevelled (tint it by material)
    TableCut,       // one unit of the table's cut side along x, as seen inside a hole: top
                    // just below y = 0, from z = 0 to a sliver beyond, facing +z
    TableEdge,      // one unit of the wooden table rim along x, top at y = 0, outside +z
};

inline constexpr int kKitchenMeshCount = static_cast<int>(KitchenMesh::TableEdge) + 1;

std::shared_ptr<const qb::Mesh> kitchenMesh(KitchenMesh kind);
std::string_view kitchenMeshName(KitchenMesh kind);  // e.g. "MicrowaveDoor"

// Where the parts that move on their own sit, in the local space of the mesh they belong to.
inline constexpr std::array<glm::vec3, 2> kHeroEyePositions{glm::vec3{-0.19f, 0.1f, -0.5f},
                                                            glm::vec3{0.19f, 0.1f, -0.5f}};
inline constexpr glm::vec3 kKettleLidPosition{0.f, 0.55f, 0.f};
inline constexpr glm::vec3 kKettleSpoutTip{0.56f, 0.5f, 0.f};  // where steam comes out
inline constexpr glm::vec3 kMixerWhiskPosition{0.14f, 0.74f, 0.f};
inline constexpr glm::vec3 kMicrowaveDoorHinge{-0.49f, 0.04f, -0.35f};
inline constexpr std::array<glm::vec3, 2> kToasterSlotPositions{glm::vec3{0.f, 0.28f, -0.1f},
                                                                glm::vec3{0.f, 0.28f, 0.1f}};
inline constexpr std::array<glm::vec3, 4> kOvenBurnerPositions{
    glm::vec3{-0.22f, 0.88f, -0.22f}, glm::vec3{0.22f, 0.88f, -0.22f},
    glm::vec3{-0.22f, 0.88f, 0.22f}, glm::vec3{0.22f, 0.88f, 0.22f}};

}  // namespace quibbo
