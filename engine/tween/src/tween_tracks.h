/*
 * Turns the eased fraction of a running tween into writes on its target. A track is built with its
 * end value, reads its start value in begin(), then blends the two in apply(), and finish() writes
 * the end value without blending. The targets are held by Ref and dereferenced unchecked, so the
 * caller must find object() non-null before each of the other calls.
 */
#pragma once
// The kinds of track: a property moving in a straight line between two values, a rotation,
// and a jump.

#include <cmath>
#include <type_traits>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "tween_state.h"

namespace qb::detail {

inline float snapped(float v) {
    return std::nearbyint(v);
}
template <int N>
glm::vec<N, float> snapped(const glm::vec<N, float>& v) {
    glm::vec<N, float> r;
    for (int i = 0; i < N; ++i) r[i] = std::nearbyint(v[i]);
    return r;
}

// Reduces a component to its GameObject, so that tweens on different components of one object can
// be matched by that object.
template <class Target>
GameObject* objectOf(const Ref<Target>& target) {
    Target* t = target.get();
    if constexpr (std::is_same_v<Target, GameObject>)
        return t;
    else
        return t ? &t->gameObject() : nullptr;
}

// A float or vector property of a GameObject or a component.
template <class Target, class Value>
class PropertyTrack final : public TweenTrack {
  public:
    using Get = Value (*)(Target&);
    using Set = void (*)(Target&, const Value&);
    PropertyTrack(Target& target, Value end, Get get, Set set, bool snapping)
        : target_(target), end_(end), get_(get), set_(set), snapping_(snapping) {}

    GameObject* object() const override { return objectOf(target_); }
    void begin() override { start_ = get_(*target_); }
    // An eased value above 1 runs past the end: from 10 to 20 at 1.1 gives 21.
    void apply(float eased, float /*progress*/) override { put(start_ + (end_ - start_) * eased); }
    void finish() override { put(end_); }

  private:
    // Both apply() and finish() pass here, so with snapping an end of 2.6 finishes at 3.
    void put(const Value& v) { set_(*target_, snapping_ ? snapped(v) : v); }

    Ref<Target> target_;
    Value start_{};
    Value end_;
    Get get_;
    Set set_;
    bool snapping_;
};

// World or local rotation, always the shorter way round.
class RotationTrack final : public TweenTrack {
  public:
    RotationTrack(GameObject& target, glm::quat end, bool world)
        : target_(target), end_(end), world_(world) {}
    GameObject* object() const override { return target_.get(); }
    void begin() override;
    void apply(float eased, float progress) override;
    void finish() override { put(end_); }

  private:
    void put(const glm::quat& q);
    Ref<GameObject> target_;
    // The identity, w first; begin() replaces it.
    glm::quat start_{1.f, 0.f, 0.f, 0.f};
    glm::quat end_;
    bool world_;
};

// A world-space move with hops added on y. The straight part follows the ease, the hops follow
// plain progress, so they take equal time under any ease. With 2 jumps, progress 0.25 gives hops =
// 0.5, the top of the first hop.
class JumpTrack final : public TweenTrack {
  public:
    // Fewer than 1 jump counts as 1; with 0 the arc would vanish and leave a plain move.
    JumpTrack(GameObject& target, glm::vec3 end, float height, int jumps, bool snapping)
        : target_(target),
          end_(end),
          height_(height),
          jumps_(jumps < 1 ? 1 : jumps),
          snapping_(snapping) {}
    GameObject* object() const override { return target_.get(); }
    void begin() override;
    void apply(float eased, float progress) override;
    void finish() override { put(end_); }

  private:
    void put(const glm::vec3& p);
    Ref<GameObject> target_;
    glm::vec3 start_{0.f};
    glm::vec3 end_;
    float height_;
    int jumps_;
    bool snapping_;
};

}  // namespace qb::detail
