/*
 * Hands out the kitchen's meshes, each made on its first request and shared afterwards. The enum
 * value is the index into both the recipe table and the cache, so the table's order carries the
 * meaning.
 */
#include "game/art/kitchen_meshes.h"

#include <array>
#include <cassert>
#include <iterator>

#include "kitchen_recipes.h"

namespace quibbo {
namespace {

struct Recipe {
    std::string_view name;
    qb::Mesh (*make)();
};

// In the order of KitchenMesh.
constexpr Recipe kRecipes[] = {
    {"Hero", art::hero},
    {"HeroEye", art::heroEye},
    {"Star", art::star},
    {"Kettle", art::kettle},
    {"KettleLid", art::kettleLid},
    {"Mixer", art::mixer},
    {"MixerWhisk", art::mixerWhisk},
    {"Cake", art::cake},
    {"CakeStand", art::cakeStand},
    {"CakeCover", art::cakeCover},
    {"Spatula", art::spatula},
    {"Toaster", art::toaster},
    {"ToastSlice", art::toastSlice},
    {"Microwave", art::microwave},
    {"MicrowaveDoor", art::microwaveDoor},
    {"Oven", art::oven},
    {"JamPuddle", art::jamPuddle},
    {"JamJar", art::jamJar},
    {"Plate", art::plate},
    {"CoffeeCup", art::coffeeCup},
    {"Ant", art::ant},
    {"PressButton", art::pressButton},
    {"TableTile", art::tableTile},
    {"TableCut", art::tableCut},
    {"TableEdge", art::tableEdge},
};
// Checks the number only: two rows swapped would still compile and give the wrong meshes.
static_assert(std::size(kRecipes) == kKitchenMeshCount, "one recipe per kitchen mesh");

}  // namespace

// The cache holds a reference of its own, so a mesh lives until the program ends even when no
// caller keeps it. Filling a slot is not locked, so call from one thread at a time.
std::shared_ptr<const qb::Mesh> kitchenMesh(KitchenMesh kind) {
    assert(static_cast<int>(kind) >= 0 && static_cast<int>(kind) < kKitchenMeshCount);
    static std::array<std::shared_ptr<const qb::Mesh>, kKitchenMeshCount> cache;
    auto& slot = cache[static_cast<std::size_t>(kind)];
    if (!slot)
        slot = std::make_shared<const qb::Mesh>(kRecipes[static_cast<std::size_t>(kind)].make());
    return slot;
}

std::string_view kitchenMeshName(KitchenMesh kind) {
    return kRecipes[static_cast<std::size_t>(kind)].name;
}

}  // namespace quibbo
