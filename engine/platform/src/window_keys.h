#pragma once
// The desktop's own window keys, which the platform answers itself and the game never sees:
// F11 and Alt+Return toggle fullscreen.

#include <SDL2/SDL_events.h>

namespace qb::platform {

// A key press or release of the fullscreen toggle (a held key's repeats included, so that
// they reach the game neither).
bool isFullscreenKey(const SDL_KeyboardEvent& key);

}  // namespace qb::platform
