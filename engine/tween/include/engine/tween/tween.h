#pragma once
// Tweens: a property of an object moves from its value when the tween starts to an end value
// over a duration, with an easing curve. The TweenSystem (tween_system.h) runs them.
//
//     qb::tween::fade(image, 0.f, 0.5f).setDelay(1.f).onComplete([this] { hide(); });
//     qb::tween::jump(transform(), end, 0.5f, 1, 1.f).onComplete(done);
//
// Timing. A tween counts from the frame after it was made (a tween made between frames counts
// from the next frame): it waits its delay, then reads its start value and plays for its
// duration, so it is complete exactly delay + duration seconds later, and its end value is set
// exactly. Game time by default (it stands still while the time scale is 0); setRealTime()
// counts real time instead. Durations and delays below 0 count as 0.
// Completion. onComplete runs once, right after the end value is set, in the tween pass of
// the frame (after routines, before lateUpdate). kill() stops a tween where it is, without
// the callback; kill(true) sets the end value and runs the callback first.
// Targets. Tweens hold their target by a weak reference: a tween whose target is destroyed
// is dropped silently (no end value, no callback). Tweens of inactive objects keep playing.
// Without a TweenSystem in the engine nothing plays: the call logs an error and returns an
// empty Tween.

#include <functional>
#include <memory>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/tween/ease.h"

namespace qb {

class GameObject;
class Graphic;
class LayerGroup;
class RectTransform;
class Transform;

namespace detail {
struct TweenState;
}

// A handle to a tween; copies name the same tween. Settings chain and are meant to be given
// as the tween is made (a changed delay or ease applies from the next frame). Every call on
// the handle of a finished, killed or empty tween does nothing.
class Tween {
  public:
    Tween() = default;
    explicit Tween(std::weak_ptr<detail::TweenState> state) : state_(std::move(state)) {}

    Tween& setEase(Ease ease);  // default kDefaultEase (out-quad)
    Tween& setDelay(float seconds);
    Tween& setRealTime(bool realTime = true);
    Tween& onComplete(std::function<void()> callback);
    void kill(bool complete = false);
    // Waiting in its delay or playing.
    bool isActive() const;

  private:
    std::weak_ptr<detail::TweenState> state_;
};

namespace tween {

// Alpha of an Image's or Text's colour, or of a LayerGroup.
Tween fade(Graphic& graphic, float endAlpha, float seconds);
Tween fade(LayerGroup& group, float endAlpha, float seconds);
// A RectTransform's anchoredPosition, in canvas units.
Tween anchorMove(RectTransform& rect, glm::vec2 end, float seconds, bool snapping = false);
// World or local position. snapping rounds every value set to whole units (halves to even).
Tween move(Transform& transform, glm::vec3 end, float seconds, bool snapping = false);
Tween localMove(Transform& transform, glm::vec3 end, float seconds, bool snapping = false);
// World or local rotation to Euler angles (degrees, see transform.h), the shortest way round.
Tween rotate(Transform& transform, glm::vec3 eulerDegrees, float seconds);
Tween localRotate(Transform& transform, glm::vec3 eulerDegrees, float seconds);
Tween scale(Transform& transform, glm::vec3 end, float seconds);
// World position to `end` in `jumps` hops (at least one) that rise `height` above the line
// from the start to the end, each a parabola over an equal share of the duration. The ease
// shapes the travel along that line; the hops follow the plain progress.
Tween jump(Transform& transform, glm::vec3 end, float height, int jumps, float seconds,
           bool snapping = false);

// Kills every tween of the object and of its components.
void killTweensOf(const GameObject& object, bool complete = false);

}  // namespace tween
}  // namespace qb
