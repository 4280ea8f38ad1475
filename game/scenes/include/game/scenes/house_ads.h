#pragma once
// The house advertisements the local ad network shows: the game's own modes, in the game's
// candy look (its atlas frames, colours and pictures).

#include "engine/ads/local_ad_network.h"

namespace quibbo {

qb::HouseAdLook houseAdLook();

}  // namespace quibbo
