#pragma once
// A level drawn from above as the player sees it (the top row is the far edge, x = -5; the
// left column z = -5), for level_check --png: the table and its holes, the props (with the
// cells they strike striped), the stars, the cake, the hero's start and the known solution's
// path from the start, cell by cell, darkening towards its end.
//
// Key: cream cells are table, dark ones holes; yellow square the hero, pink disc the cake, gold
// stars; steel disc a kettle (steam stripes in front), lavender disc a mixer (whisk stripes),
// steel square a toaster (its slot ringed), brown bar a door, red dot a button, orange cells
// flames, crimson cells jam, a white ring a plate, black ovals an ant on its road, a grey bar
// a spatula.

#include <cstdint>
#include <vector>

#include "game/content/level_layout.h"

namespace quibbo::tools {

struct LevelPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // straight alpha, rows from the top
};

LevelPicture drawLevel(const LevelLayout& level);

}  // namespace quibbo::tools
