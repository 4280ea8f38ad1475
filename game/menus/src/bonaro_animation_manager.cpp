/*
 * Queues the listed animations on the object's own skeleton at start, in list order.
 */
#include "game/menus/bonaro_animation_manager.h"

#include "engine/core/game_object.h"

namespace quibbo {

void BonaroAnimationManager::start() {
    // A reference, so the lookup fills the field that isUI picks.
    qb::Ref<qb::Skeleton>& own = isUI ? skeletonGra : skeleton;
    own = getComponent<qb::Skeleton>();
    if (!own) return;
    for (const BonaroTracks& entry : bonaroTrack)
        own->addAnimation(entry.trackNumber, entry.AnimationName, entry.is_loop, 0.f);
}

}  // namespace quibbo
