// The tween kinds of tween.h: each names its target's property and starts a track for it.
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layer_group.h"
#include "engine/ui/rect_transform.h"
#include "tween_tracks.h"

namespace qb::tween {

namespace {
// Hands the track to the engine's TweenSystem, which owns it from then on. With no system the
// track is dropped and an empty handle returned, so chained setters still work but do nothing and
// onComplete never runs.
Tween start(Engine& engine, std::unique_ptr<detail::TweenTrack> track, float seconds) {
    TweenSystem* system = engine.findSystem<TweenSystem>();
    if (!system) {
        // The track has not been moved from yet and its target was passed in by reference, so
        // object() can be used for the name.
        log::error("Tween of '" + track->object()->name() + "' not started: no TweenSystem");
        return {};
    }
    return system->start(engine, std::move(track), seconds);
}

// The getter is only stored here: the start value is read when the delay is over, so changes made
// to the property until then count. Both lambdas must capture nothing, as the track keeps them as
// plain function pointers.
template <class Target, class Value>
Tween startProperty(Target& target, Value end, float seconds, bool snapping,
                    typename detail::PropertyTrack<Target, Value>::Get get,
                    typename detail::PropertyTrack<Target, Value>::Set set) {
    return start(
        target.engine(),
        std::make_unique<detail::PropertyTrack<Target, Value>>(target, end, get, set, snapping),
        seconds);
}
}  // namespace

Tween fade(Graphic& graphic, float endAlpha, float seconds) {
    // No snapping, as rounding would leave only whole alphas such as 0 and 1. Only the alpha is
    // written, so the red, green and blue can be changed while the fade runs.
    return startProperty<Graphic, float>(
        graphic, endAlpha, seconds, false, [](Graphic& g) { return g.colour.a; },
        [](Graphic& g, const float& a) { g.colour.a = a; });
}

Tween fade(LayerGroup& group, float endAlpha, float seconds) {
    return startProperty<LayerGroup, float>(
        group, endAlpha, seconds, false, [](LayerGroup& g) { return g.alpha; },
        [](LayerGroup& g, const float& a) { g.alpha = a; });
}

// The track holds the RectTransform itself, but its object() is the owning GameObject, so
// killTweensOf finds this tween too. Snapping rounds to whole canvas units.
Tween anchorMove(RectTransform& rect, glm::vec2 end, float seconds, bool snapping) {
    return startProperty<RectTransform, glm::vec2>(
        rect, end, seconds, snapping, [](RectTransform& r) { return r.anchoredPosition(); },
        [](RectTransform& r, const glm::vec2& p) { r.setAnchoredPosition(p); });
}

// Holds the GameObject and fetches its Transform at each read and write. The path is fixed in
// world space, whatever the parent does meanwhile; in localMove it is relative to the parent and
// moves along with it.
Tween move(Transform& transform, glm::vec3 end, float seconds, bool snapping) {
    return startProperty<GameObject, glm::vec3>(
        transform.gameObject(), end, seconds, snapping,
        [](GameObject& o) { return o.transform().position(); },
        [](GameObject& o, const glm::vec3& p) { o.transform().setPosition(p); });
}

Tween localMove(Transform& transform, glm::vec3 end, float seconds, bool snapping) {
    return startProperty<GameObject, glm::vec3>(
        transform.gameObject(), end, seconds, snapping,
        [](GameObject& o) { return o.transform().localPosition(); },
        [](GameObject& o, const glm::vec3& p) { o.transform().setLocalPosition(p); });
}

// Each axis blends on its own, so a non-uniform end scale works.
Tween scale(Transform& transform, glm::vec3 end, float seconds) {
    return startProperty<GameObject, glm::vec3>(
        transform.gameObject(), end, seconds, false,
        [](GameObject& o) { return o.transform().localScale(); },
        [](GameObject& o, const glm::vec3& s) { o.transform().setLocalScale(s); });
}

// The angles become one quaternion, which loses whole turns: 370 degrees ends like 10, and 270
// degrees about one axis from no rotation turns 90 the other way.
Tween rotate(Transform& transform, glm::vec3 eulerDegrees, float seconds) {
    GameObject& o = transform.gameObject();
    return start(o.engine(),
                 std::make_unique<detail::RotationTrack>(o, quatFromEuler(eulerDegrees), true),
                 seconds);
}

Tween localRotate(Transform& transform, glm::vec3 eulerDegrees, float seconds) {
    GameObject& o = transform.gameObject();
    return start(o.engine(),
                 std::make_unique<detail::RotationTrack>(o, quatFromEuler(eulerDegrees), false),
                 seconds);
}

// The height is added to the straight line from start to end, not measured from the ground: from y
// 0 to 4 with height 2, one jump and a linear ease, half-way is 2 + 2 = 4.
Tween jump(Transform& transform, glm::vec3 end, float height, int jumps, float seconds,
           bool snapping) {
    GameObject& o = transform.gameObject();
    return start(o.engine(), std::make_unique<detail::JumpTrack>(o, end, height, jumps, snapping),
                 seconds);
}

// Matches by object, so fades of its graphics and layer groups end too, but not tweens on its
// children. With complete, each one jumps to its end value and runs its callback. Without a
// TweenSystem no tween can have started, so there is nothing to do.
void killTweensOf(const GameObject& object, bool complete) {
    if (TweenSystem* system = object.engine().findSystem<TweenSystem>())
        system->killTweensOf(object, complete);
}

}  // namespace qb::tween
