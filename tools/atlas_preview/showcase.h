#pragma once
// A mock menu screen made of the atlas's sprites, tinted and 9-sliced the way the interface
// shows them, to judge the icons in use rather than one by one.

#include "engine/render/sprite_atlas.h"
#include "mesh_sheet.h"

namespace quibbo::preview {

Picture showcase(const qb::SpriteAtlas& atlas);

// Every sprite of the atlas on its own tile, white sprites untinted on a dark ground, drawn
// `zoom` times their size.
Picture spriteSheet(const qb::SpriteAtlas& atlas, int zoom);

// The atlas itself with straight alpha, as a PNG wants it.
Picture straightAlpha(const qb::SpriteAtlas& atlas);

}  // namespace quibbo::preview
