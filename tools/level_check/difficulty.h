#pragma once
// How hard a level is, measured on its grid: the shortest three-star route, the hazards and
// timed props the known solution meets, and how many of a crowd of seeded random-but-sensible
// players win it with three stars.

#include <cstdint>
#include <optional>

#include "game/content/level_layout.h"

namespace quibbo::tools {

struct Difficulty {
    std::optional<int> shortestRoute;  // moves; none when the grid allows no three-star win
    int hazardsOnRoute = 0;  // mixers, flames, water, steam, whisks, cleavers and ants met
    int timedOnRoute = 0;    // of those, the ones that act on a timer
    int botWins = 0;         // of `kBotPlayers`, with three stars
};

inline constexpr int kBotPlayers = 1000;

// A bot player rolls only where the table goes on, prefers cells with a star it lacks, and
// heads for the cake once it holds every star. A timed hazard it rolls into gets it with the
// share of its cycle the hazard is live (a player who does not watch the timing). Its patience
// is three times the known solution. Player i plays with seed `firstSeed + i`.
Difficulty measureDifficulty(const LevelLayout& level, std::uint64_t firstSeed = 1);

}  // namespace quibbo::tools
