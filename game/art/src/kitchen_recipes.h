#pragma once
// One recipe per kitchen mesh, grouped by theme in the recipes_*.cpp files.

#include "engine/render/mesh.h"

namespace quibbo::art {

// characters: recipes_characters.cpp
qb::Mesh hero();
qb::Mesh heroEye();
qb::Mesh star();
qb::Mesh ant();

// appliances: recipes_appliances.cpp
qb::Mesh kettle();
qb::Mesh kettleLid();
qb::Mesh mixer();
qb::Mesh mixerWhisk();
qb::Mesh toaster();
qb::Mesh toastSlice();
qb::Mesh microwave();
qb::Mesh microwaveDoor();
qb::Mesh oven();

// food and tableware: recipes_tableware.cpp
qb::Mesh cake();
qb::Mesh cakeStand();
qb::Mesh cakeCover();
qb::Mesh plate();
qb::Mesh coffeeCup();
qb::Mesh jamPuddle();
qb::Mesh jamJar();
qb::Mesh spatula();

// the table: recipes_table.cpp
qb::Mesh tableTile();
qb::Mesh tableCut();
qb::Mesh tableEdge();
qb::Mesh pressButton();

}  // namespace quibbo::art
