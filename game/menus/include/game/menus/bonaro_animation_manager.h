#pragma once
// BonaroAnimationManager: starts a list of named skeletal animations on their tracks before
// its first frame. It takes the own object's skeleton as the interface one (`skeletonGra`)
// when `isUI` is set, else as the world one (`skeleton`), and queues each entry of
// `bonaroTrack` in order, with no delay: on an idle track it starts at once, otherwise it
// follows what is already queued there. Without a skeleton it does nothing.

#include <string>
#include <vector>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace quibbo {

struct BonaroTracks {
    std::string AnimationName;
    int trackNumber = 0;
    bool is_loop = true;
};

class BonaroAnimationManager : public qb::Behaviour<BonaroAnimationManager> {
  public:
    bool isUI = false;
    qb::Ref<qb::Skeleton> skeleton;     // world skeleton, when !isUI
    qb::Ref<qb::Skeleton> skeletonGra;  // interface skeleton, when isUI
    std::vector<BonaroTracks> bonaroTrack;

    void start() override;
};

}  // namespace quibbo
