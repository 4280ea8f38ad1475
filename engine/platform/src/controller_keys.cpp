/*
 * Translates controller buttons into the engine's keys with one switch, so code that handles those
 * keys needs no separate controller case.
 */
#include "controller_keys.h"

namespace qb::platform {

std::optional<Key> keyForControllerButton(SDL_GameControllerButton button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return Key::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return Key::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return Key::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return Key::Right;
        case SDL_CONTROLLER_BUTTON_A:
        case SDL_CONTROLLER_BUTTON_START:
            return Key::Return;
        case SDL_CONTROLLER_BUTTON_B:
        case SDL_CONTROLLER_BUTTON_BACK:
            return Key::Escape;
        // Buttons without a key give an empty optional, which the caller must check before using
        // it.
        default:
            return std::nullopt;
    }
}

}  // namespace qb::platform
