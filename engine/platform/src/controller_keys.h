#pragma once
// A game controller's buttons as keys: the d-pad is the arrow keys, A and Start confirm
// (Return), B and Back go back (Escape). The left stick: see stick_arrows.h.

#include <optional>

#include <SDL2/SDL_gamecontroller.h>

#include "engine/input/input.h"

namespace qb::platform {

std::optional<Key> keyForControllerButton(SDL_GameControllerButton button);

}  // namespace qb::platform
