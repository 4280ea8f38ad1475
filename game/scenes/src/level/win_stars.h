#pragma once
// The win-stars template of the result screen: three star slots that fill one after another
// with a chime and a sparkle. The level flow copies it into the win panel at each win and
// names the animation to play ("2" or "3") on the BonaroEvents of the copy's child "Bonaro".

#include <string>

#include "engine/core/game_object.h"
#include "kit/widgets.h"

namespace quibbo {

// Seconds into the animations at which each star lands.
inline constexpr float kWinStarTimes[3] = {0.3f, 0.65f, 1.0f};

// Builds the template (active itself: keep it under an inactive holder, the flow activates
// it before the first frame and copies it).
qb::GameObject& buildWinStars(qb::Transform& parent, std::string name, const widgets::Place& place);

// Where the k-th star (0 to 2) sits inside the template, relative to its centre.
widgets::Place winStarPlace(int k);

}  // namespace quibbo
