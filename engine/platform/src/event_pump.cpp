#include "event_pump.h"

#include <SDL2/SDL_touch.h>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "key_map.h"

namespace qb::platform {

TouchTranslator& EventPump::touches(Input& input) {
    // A new engine brings a new input model; the pointer state starts over with it.
    if (!touches_ || &touches_->input() != &input) {
        touches_.emplace(input);
        touches_->setMapping(mapping_);
    }
    return *touches_;
}

void EventPump::setMapping(const PixelMapping& mapping, Input& input) {
    mapping_ = mapping;
    touches(input).setMapping(mapping);
}

// Touches and keys that arrive while the app is away are dropped, not kept for its return.
bool EventPump::isInput(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
        case SDL_MOUSEMOTION:
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return true;
        default:
            return false;
    }
}

void EventPump::handle(const SDL_Event& event, Input& input) {
    if (isInput(event) && wantsBackground()) return;
    const bool wasAway = wantsBackground();
    dispatch(event, input);
    // Let go at once, not at settle(): later events of this batch may bring the app back.
    if (!wasAway && wantsBackground()) letGo(input);
}

void EventPump::letGo(Input& input) {
    input.releaseAll();
    touches(input).forgetAll();
}

void EventPump::dispatch(const SDL_Event& event, Input& input) {
    switch (event.type) {
        case SDL_QUIT:
        case SDL_APP_TERMINATING:
            quit_ = true;
            break;
        case SDL_APP_WILLENTERBACKGROUND:
            appBackground_ = true;
            break;
        case SDL_APP_DIDENTERFOREGROUND:
            appBackground_ = false;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_MINIMIZED:
                case SDL_WINDOWEVENT_HIDDEN:
                    minimised_ = true;
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                case SDL_WINDOWEVENT_MAXIMIZED:
                case SDL_WINDOWEVENT_SHOWN:
                    minimised_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    focused_ = false;
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    focused_ = true;
                    break;
                case SDL_WINDOWEVENT_EXPOSED:
                    exposed_ = true;
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    quit_ = true;
                    break;
                default:
                    break;
            }
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            // Touch screens speak for themselves below; their mouse echo is dropped.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT)
                break;
            const glm::vec2 at(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                touches(input).mouseDown(at);
            else
                touches(input).mouseUp(at);
            break;
        }
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID)
                touches(input).mouseMove({event.motion.x, event.motion.y});
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: {
            if (event.tfinger.touchId == SDL_MOUSE_TOUCHID) break;  // the mouse, already a touch
            const glm::vec2 at(event.tfinger.x, event.tfinger.y);
            TouchTranslator& t = touches(input);
            if (event.type == SDL_FINGERDOWN)
                t.fingerDown(event.tfinger.fingerId, at);
            else if (event.type == SDL_FINGERMOTION)
                t.fingerMove(event.tfinger.fingerId, at);
            else
                t.fingerUp(event.tfinger.fingerId, at);
            break;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            if (event.key.repeat) break;  // held keys are held; the engine needs no repeats
            const std::optional<Key> key = keyFromSdl(event.key.keysym.sym);
            if (!key) break;
            if (event.type == SDL_KEYDOWN)
                input.keyDown(*key);
            else
                input.keyUp(*key);
            break;
        }
        default:
            break;
    }
}

bool EventPump::settle(Engine& engine, Input& input) {
    const bool background = wantsBackground();
    if (background == paused_) return false;
    paused_ = background;
    // Whatever was held when the app left is let go: no key stays down forever.
    if (background) letGo(input);
    engine.applicationPause(background);
    return true;
}

}  // namespace qb::platform
