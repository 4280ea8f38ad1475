#pragma once
// Rigon: one of a layer's 18 side spots, stored with the layer.

#include <glm/vec2.hpp>

namespace quibbo {

struct Rigon {
    glm::vec2 position{0.f};  // x: the spot's local x on the layer; y: its local z
    bool isSelected = false;  // taken
};

}  // namespace quibbo
