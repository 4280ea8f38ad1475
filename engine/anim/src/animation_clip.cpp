/*
 * Poses a game object from a clip: elapsed time is first mapped into the clip's length, then the
 * channels' curves are sampled at that time and written to the objects their paths lead to. Values
 * replace the local ones instead of adding to them. Nothing is kept between calls, so the caller
 * owns the clock.
 */
#include "engine/anim/animation_clip.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"

namespace qb {

namespace {

using P = AnimatedProperty;

int axisOf(P p, P first) {
    return static_cast<int>(p) - static_cast<int>(first);
}

void applyChannel(Transform& target, const AnimationChannel& channel, float value) {
    const P p = channel.property;
    // The range tests lean on the enum order: positions, rotations, scales, then renderer
    // properties. One component is replaced in the vector read back, so a clip may key a single
    // axis.
    if (p <= P::PositionZ) {
        glm::vec3 v = target.localPosition();
        v[axisOf(p, P::PositionX)] = value;
        target.setLocalPosition(v);
    } else if (p <= P::RotationZ) {
        glm::vec3 v = target.localEulerAngles();
        v[axisOf(p, P::RotationX)] = value;
        target.setLocalEulerAngles(v);
    } else if (p <= P::ScaleZ) {
        glm::vec3 v = target.localScale();
        v[axisOf(p, P::ScaleX)] = value;
        target.setLocalScale(v);
    } else if (auto* renderer = target.gameObject().getComponent<MeshRenderer>()) {
        if (p == P::MaterialFloat)
            renderer->material.setFloat(channel.materialFloat, value);
        else
            renderer->material.colour[axisOf(p, P::ColourR)] = value;
    }
}

}  // namespace

float AnimationClip::clipTime(float elapsedSeconds) const {
    if (length <= 0.f) return 0.f;
    if (!loop) return std::clamp(elapsedSeconds, 0.f, length);
    // fmod keeps the sign of the elapsed time: with length 2, −0.5 stays −0.5 and is lifted to
    // 1.5.
    const float t = std::fmod(elapsedSeconds, length);
    return t < 0.f ? t + length : t;
}

void AnimationClip::apply(GameObject& root, float elapsedSeconds) const {
    const float t = clipTime(elapsedSeconds);
    for (const AnimationChannel& channel : channels) {
        Transform* target =
            channel.path.empty() ? &root.transform() : root.transform().find(channel.path);
        if (target) applyChannel(*target, channel, channel.curve.evaluate(t));
    }
}

}  // namespace qb
