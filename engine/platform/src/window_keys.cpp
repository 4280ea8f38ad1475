/*
 * Looks only at the key code and modifiers; KMOD_ALT covers both Alt keys, so either works.
 */
#include "window_keys.h"

namespace qb::platform {

bool isFullscreenKey(const SDL_KeyboardEvent& key) {
    const SDL_Keycode code = key.keysym.sym;
    if (code == SDLK_F11) return true;
    return (code == SDLK_RETURN || code == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT);
}

}  // namespace qb::platform
