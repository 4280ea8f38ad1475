#pragma once
// The window system's key codes to the engine's keys.

#include <optional>

#include <SDL2/SDL_keycode.h>

#include "engine/input/input.h"

namespace qb::platform {

// Letters follow the keyboard's labels; keys the game does not know are empty.
std::optional<Key> keyFromSdl(SDL_Keycode code);

}  // namespace qb::platform
