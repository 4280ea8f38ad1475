#pragma once
// Skeletons: each posed bone as a rounded bar from its start to its tip, in the world (under
// the interface) or, for skeletons that belong to the interface, in screen pixels over it.

#include "frame_view.h"
#include "shape_texture.h"
#include "sprite_batch.h"

namespace qb {
class Engine;
}

namespace qb::platform {

void drawSkeletons(Engine& engine, const FrameView& view, SpriteBatch& batch,
                   const ShapeTexture& shapes, bool inInterface);

}  // namespace qb::platform
