#pragma once
// AnimationClip: a simple procedural animation. Each channel drives one property of the
// animator's object, or of a child found by path, with a curve over clip time in seconds:
// a component of the local position, rotation (Euler degrees) or scale, a component of the
// colour of the MeshRenderer's material, or one of that material's named float parameters.
// Properties without a channel keep whatever value they have. Every field has a default, so
// clips can be written with designated initialisers.

#include <string>
#include <vector>

#include "engine/anim/curve.h"

namespace qb {

class GameObject;

enum class AnimatedProperty {
    // The local position, rotation (Euler degrees) and scale.
    PositionX,
    PositionY,
    PositionZ,
    RotationX,
    RotationY,
    RotationZ,
    ScaleX,
    ScaleY,
    ScaleZ,
    // The MeshRenderer's material: its colour, or its parameter named `materialFloat`.
    ColourR,
    ColourG,
    ColourB,
    ColourA,
    MaterialFloat
};

struct AnimationChannel {
    std::string path{};  // "" for the animator's own object, else "Child" or "Child/Grandchild"
    AnimatedProperty property = AnimatedProperty::PositionX;
    AnimationCurve curve{};
    std::string materialFloat{};  // the parameter's name, for MaterialFloat
};

struct AnimationClip {
    std::string name{};
    float length = 1.f;  // seconds
    bool loop = true;    // wraps past `length`; otherwise holds the pose at `length`
    std::vector<AnimationChannel> channels{};

    // Clip time for a time since the clip started (wrapped or held as `loop` says).
    float clipTime(float elapsedSeconds) const;
    // Writes the pose at `elapsedSeconds` onto `root` and its children. Channels whose object
    // or renderer is missing are skipped.
    void apply(GameObject& root, float elapsedSeconds) const;
};

}  // namespace qb
