#pragma once
// Skeleton data for the 2D skeletal animation runtime: bones in a setup pose and named
// animations that move them and carry named events at fixed times. Made by code (there are no
// asset files) and shared, read-only, by every Skeleton that shows it.
//
// Every field has a default, so data can be written with designated initialisers.
//
// Space: x right, y up, in the units of the Skeleton's object; rotations in degrees,
// counter-clockwise. A bone points along its own +x for `length`.

#include <string>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include "engine/anim/curve.h"

namespace qb {

struct BoneData {
    std::string name{};
    int parent = -1;  // index of an earlier bone; −1 for a root
    float length = 0.f;
    // Setup pose, in the parent's space.
    glm::vec2 position{0.f};
    float rotation = 0.f;
    glm::vec2 scale{1.f};
    // How the platform draws it: a bar from its start to its tip.
    float width = 0.f;  // 0: a thin line
    glm::vec4 colour{1.f};
};

// The local pose of one bone over an animation's time (seconds). x, y and rotation are added
// to the setup pose, scaleX and scaleY multiply it; an empty curve leaves its part as set up.
struct BoneTimeline {
    std::string bone{};
    AnimationCurve x{}, y{}, rotation{}, scaleX{}, scaleY{};
};

struct SkeletonEvent {
    std::string name{};
    float time = 0.f;  // seconds into the animation, 0..duration
};

struct SkeletonAnimation {
    std::string name{};
    float duration = 0.f;  // seconds
    std::vector<BoneTimeline> timelines{};
    std::vector<SkeletonEvent> events{};
};

struct SkeletonData {
    std::vector<BoneData> bones{};
    std::vector<SkeletonAnimation> animations{};

    int findBone(std::string_view name) const;                            // −1 when there is none
    const SkeletonAnimation* findAnimation(std::string_view name) const;  // null when none
};

}  // namespace qb
