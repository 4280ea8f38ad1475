#pragma once
// A simulated safe area (the "safeArea" setting) is shown as dark bands over the parts of the
// window a phone's notch and home bar would take, so a person can see what the layout avoids.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/ui/ui_draw_list.h"

namespace qb {
class Engine;
}

namespace qb::platform {

// The bands for the engine's safe area on a drawable of `size` pixels; none when it is empty.
std::vector<UiDrawItem> safeAreaBands(const Engine& engine, glm::ivec2 size);

}  // namespace qb::platform
