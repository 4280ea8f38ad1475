/*
 * Copies one bone's pose onto the object's local transform, looking the bone up by name again only
 * when the skeleton's data pointer changes.
 */
#include "engine/anim/bone_follower.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

void BoneFollower::lateUpdate() {
    if (!skeleton || !skeleton->data) return;
    if (indexedIn_ != skeleton->data.get()) {
        // Remembered even if the lookup fails, which keeps the warning from repeating each frame.
        indexedIn_ = skeleton->data.get();
        index_ = indexedIn_->findBone(bone);
        if (index_ < 0)
            log::warning("BoneFollower on '" + gameObject().name() +
                         "': the skeleton has no bone '" + bone + "'");
    }
    const auto& pose = skeleton->pose();
    // The pose dates from the last step, so its size can differ from newly assigned data.
    if (index_ < 0 || static_cast<std::size_t>(index_) >= pose.size()) return;
    const BonePose& at = pose[static_cast<std::size_t>(index_)];
    Transform& t = transform();
    t.setLocalPosition({at.position, 0.f});
    t.setLocalRotation(glm::angleAxis(glm::radians(at.rotation), glm::vec3(0.f, 0.f, 1.f)));
    t.setLocalScale({at.scale, 1.f});
}

}  // namespace qb
