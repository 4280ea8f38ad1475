/*
 * Turns SDL's controller events into key presses and keeps a handle for each plugged-in
 * controller, stored by its instance id. Device events open and close the handles, while buttons
 * and the left stick pass through to the input as keys. Every steering event that gets through
 * also records its controller in last_, which is how rumble picks its target.
 */
#include "game_controllers.h"

#include <SDL2/SDL.h>

#include <string>

#include "controller_keys.h"
#include "engine/core/log.h"

namespace qb::platform {

namespace {
constexpr Uint16 kRumbleStrength = 0xA000;  // strong enough to feel, short of a rattle
// SDL's axes run from -32768 to 32767, so full left or up comes out a hair below -1.
constexpr float kAxisRange = 32767.f;
}  // namespace

GameControllers::GameControllers() {
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) log::info(std::string("Game controllers are not available: ") + SDL_GetError());
}

GameControllers::~GameControllers() {
    // Handles are closed before the subsystem that owns them shuts down, and that is only quit if
    // it was started here.
    for (auto& [id, controller] : open_) SDL_GameControllerClose(controller);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

void GameControllers::handle(const SDL_Event& event, Input& input, bool away) {
    const bool steering = event.type == SDL_CONTROLLERBUTTONDOWN ||
                          event.type == SDL_CONTROLLERBUTTONUP ||
                          event.type == SDL_CONTROLLERAXISMOTION;
    // Plugging in and unplugging are still handled while away, so open_ matches the hardware on
    // return.
    if (away && steering) return;
    switch (event.type) {
        case SDL_CONTROLLERDEVICEADDED: {
            // For this event `which` is a device index; the others carry the instance id, so the
            // id is read from the opened joystick.
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (!controller) {
                log::warning(std::string("A game controller could not be opened: ") +
                             SDL_GetError());
                return;
            }
            const SDL_JoystickID id =
                SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            if (open_.contains(id)) {
                // SDL counts opens of the same device, so this gives back the extra one and the
                // stored handle stays valid.
                SDL_GameControllerClose(controller);  // opened twice: once is enough
                return;
            }
            open_[id] = controller;
            last_ = id;
            const char* name = SDL_GameControllerName(controller);
            log::info(std::string("Game controller connected: ") + (name ? name : "unnamed"));
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            const auto it = open_.find(event.cdevice.which);
            if (it == open_.end()) return;
            SDL_GameControllerClose(it->second);
            open_.erase(it);
            // Arrows held through the stick are let go here, so that they do not stay pressed once
            // it is gone.
            stick_.release(input);
            log::info("Game controller disconnected");
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            // Set before the key lookup, so even a button that maps to no key makes this the
            // controller to rumble.
            last_ = event.cbutton.which;
            const auto key =
                keyForControllerButton(static_cast<SDL_GameControllerButton>(event.cbutton.button));
            if (!key) return;
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                input.keyDown(*key);
            } else {
                input.keyUp(*key);
            }
            return;
        }
        case SDL_CONTROLLERAXISMOTION:
            last_ = event.caxis.which;
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY)
                stick_.move(event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX ? StickArrows::Axis::X
                                                                          : StickArrows::Axis::Y,
                            static_cast<float>(event.caxis.value) / kAxisRange, input);
            return;
        default:
            return;
    }
}

bool GameControllers::rumble(int milliseconds) {
    // A negative length would become a huge one in the unsigned cast below: -1 turns into
    // 4294967295 ms.
    if (milliseconds <= 0) return false;
    auto it = open_.find(last_);
    // When the last used controller is gone, or none has been used yet, the one with the lowest id
    // stands in; with no controllers begin() equals end() and the next check gives up.
    if (it == open_.end()) it = open_.begin();
    if (it == open_.end()) return false;
    return SDL_GameControllerRumble(it->second, kRumbleStrength, kRumbleStrength,
                                    static_cast<Uint32>(milliseconds)) == 0;
}

}  // namespace qb::platform
