#pragma once
// FrameDigest: a fingerprint of everything one frame draws (view, meshes, interface, moving
// effects). Two frames with the same digest draw the same picture, so a window whose last frame
// is still on the screen need not draw it again.

#include <cstdint>
#include <vector>

#include "engine/ui/ui_draw_list.h"
#include "frame_view.h"
#include "scene_meshes.h"

namespace qb {
class Engine;
}

namespace qb::platform {

// `seconds` counts only while something on the interface wobbles (it moves the wobble). Live
// particles or skeletons make every digest a new one: they move on their own.
std::uint64_t frameDigest(const Engine& engine, const FrameView& view,
                          const std::vector<MeshItem>& meshes, const std::vector<UiDrawItem>& ui,
                          const std::vector<UiDrawItem>& bands, float seconds);

}  // namespace qb::platform
