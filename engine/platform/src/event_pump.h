#pragma once
// EventPump: one pass over the window system's queued events, into the input model and the
// engine's lifecycle. Knows when the app is in the background and tells the engine on change.

#include <optional>
#include <utility>

#include <SDL2/SDL_events.h>

#include "engine/platform/touch_translator.h"

namespace qb {
class Engine;
class Input;
}  // namespace qb

namespace qb::platform {

class EventPump {
  public:
    // Handles one event; what it means for the lifecycle is applied by settle(). Touches and
    // keys are dropped while the app is in the background (unfocused, minimised, hidden).
    void handle(const SDL_Event& event, Input& input);
    // Tells the engine (and the input) when the app went to the background or came back.
    // Returns true when the state changed.
    bool settle(Engine& engine, Input& input);

    void setMapping(const PixelMapping& mapping, Input& input);
    bool quitRequested() const { return quit_; }
    bool inBackground() const { return paused_; }
    bool exposed() { return std::exchange(exposed_, false); }

  private:
    static bool isInput(const SDL_Event& event);
    void dispatch(const SDL_Event& event, Input& input);
    // Releases every touch and key, and what the input has not sampled yet.
    void letGo(Input& input);
    TouchTranslator& touches(Input& input);
    bool wantsBackground() const { return minimised_ || !focused_ || appBackground_; }

    std::optional<TouchTranslator> touches_;
    PixelMapping mapping_;
    bool quit_ = false;
    bool minimised_ = false;
    bool focused_ = true;  // window managers that never send focus still get a running game
    bool appBackground_ = false;
    bool paused_ = false;  // what the engine was last told
    bool exposed_ = false;
};

}  // namespace qb::platform
