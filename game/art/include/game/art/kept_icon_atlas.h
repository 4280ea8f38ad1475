#pragma once
// The icon atlas as a kept file (engine/core/kept_file.h) in the user's cache: the sprites'
// names, places and borders as the meta, the pixels as the payload. What is read back is
// trusted only when it is the atlas of exactly these recipes: the same sprites with the same
// borders, each inside an atlas whose pixels are all there.

#include <optional>

#include "engine/core/kept_file.h"
#include "engine/render/sprite_atlas.h"

namespace quibbo {

qb::kept_file::Bytes keptAtlasMeta(const qb::SpriteAtlas& atlas);
// The atlas the meta and payload describe, or none when they do not describe the icons'.
std::optional<qb::SpriteAtlas> keptAtlas(const qb::kept_file::Bytes& meta,
                                         qb::kept_file::Bytes payload);

}  // namespace quibbo
