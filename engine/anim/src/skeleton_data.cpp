/*
 * Finds bones and animations by name with a linear scan, so the first match wins when names
 * repeat.
 */
#include "engine/anim/skeleton_data.h"

#include <algorithm>

namespace qb {

int SkeletonData::findBone(std::string_view name) const {
    auto it =
        std::find_if(bones.begin(), bones.end(), [&](const BoneData& b) { return b.name == name; });
    return it == bones.end() ? -1 : static_cast<int>(it - bones.begin());
}

const SkeletonAnimation* SkeletonData::findAnimation(std::string_view name) const {
    auto it = std::find_if(animations.begin(), animations.end(),
                           [&](const SkeletonAnimation& a) { return a.name == name; });
    // Points into `animations` itself, so changing that container can leave the pointer dangling.
    return it == animations.end() ? nullptr : &*it;
}

}  // namespace qb
