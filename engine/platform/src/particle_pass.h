#pragma once
// Particles: every live particle of every playing system as a camera-facing soft dot with its
// size and colour now, blended over or adding light as its system says. Systems inside a
// canvas live in its space, the screen in pixels, and are drawn over the interface; the
// others are in the world, under it.

#include "frame_view.h"
#include "soft_quads.h"

namespace qb {
class Engine;
}

namespace qb::platform {

void drawParticles(Engine& engine, const FrameView& view, SoftQuads& quads, bool inInterface);

}  // namespace qb::platform
