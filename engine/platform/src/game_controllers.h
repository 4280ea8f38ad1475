#pragma once
// The game controllers SDL knows (its controller database, plus SDL_GAMECONTROLLERCONFIG):
// opened as they are plugged in, their buttons and left stick fed to the input as keys (see
// controller_keys.h and stick_arrows.h), and the rumble of the one used last.

#include <map>

#include <SDL2/SDL_events.h>
#include <SDL2/SDL_gamecontroller.h>

#include "engine/platform/stick_arrows.h"

namespace qb::platform {

class GameControllers {
  public:
    GameControllers();  // without controller support in SDL: one log line, and no controllers
    ~GameControllers();
    GameControllers(const GameControllers&) = delete;
    GameControllers& operator=(const GameControllers&) = delete;

    // Takes the controller events; others are left alone. While the app is `away` (in the
    // background, unfocused) buttons and sticks are dropped, as the pump drops keys.
    void handle(const SDL_Event& event, Input& input, bool away);
    // Rumbles the controller used last for `milliseconds`; false when none can.
    bool rumble(int milliseconds);

  private:
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    SDL_JoystickID last_ = -1;
    StickArrows stick_;
};

}  // namespace qb::platform
