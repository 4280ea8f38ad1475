/*
 * Translates an SDL key code into the engine's key, letters by arithmetic and the rest by a table
 * in which several codes may share one key.
 */
#include "key_map.h"

namespace qb::platform {

std::optional<Key> keyFromSdl(SDL_Keycode code) {
    // Needs the letters in Key to be consecutive from A, as SDL's are: SDLK_c is 2 past SDLK_a and
    // gives Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        case SDLK_ESCAPE:
            return Key::Escape;
        case SDLK_AC_BACK:
            return Key::Escape;  // a phone's back button
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return Key::Return;
        case SDLK_BACKSPACE:
            return Key::Backspace;
        case SDLK_TAB:
            return Key::Tab;
        default:
            return std::nullopt;
    }
}

}  // namespace qb::platform
