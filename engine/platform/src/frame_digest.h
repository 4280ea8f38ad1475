#pragma once
// FrameDigest: a fingerprint of everything one frame draws (view, meshes, interface, moving
// effects) but the interface's wobble. Two frames with the same digest and no wobble draw the
// same picture, so a window whose last frame is still on the screen need not draw it again;
// with the same digest and a wobble, only the wobble moved.

#include <cstdint>
#include <vector>

#include "engine/ui/ui_draw_list.h"
#include "frame_view.h"
#include "scene_meshes.h"

namespace qb {
class Engine;
}

namespace qb::platform {

struct FrameDigest {
    std::uint64_t picture = 0;  // all but how much the wobbling images wobble, and when
    bool wobbles = false;       // something on the interface wobbles
    bool operator==(const FrameDigest&) const = default;
};

// Live particles or skeletons make every digest a new one: they move on their own.
FrameDigest frameDigest(const Engine& engine, const FrameView& view,
                        const std::vector<MeshItem>& meshes, const std::vector<UiDrawItem>& ui,
                        const std::vector<UiDrawItem>& bands);

}  // namespace qb::platform
