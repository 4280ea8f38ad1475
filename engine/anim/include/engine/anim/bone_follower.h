#pragma once
// BoneFollower: keeps its object where a bone of a skeleton stands, so a skeleton's animations
// move 3D things too (a world skeleton that is not drawn rigs a model: one follower per part).
// The follower is a child of the skeleton's object. After the skeletons have stepped (in
// lateUpdate) its local position becomes the bone's start (x, y, 0), its local rotation the
// bone's turn about z and its local scale the bone's (x, y) with 1 in z; the model hangs below
// it. Without the skeleton it stays as it is; an unknown bone is one warning and the same.

#include <string>

#include "engine/anim/skeleton.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace qb {

class BoneFollower : public Behaviour<BoneFollower> {
  public:
    Ref<Skeleton> skeleton;
    std::string bone;

    void lateUpdate() override;

  private:
    int index_ = -1;
    const SkeletonData* indexedIn_ = nullptr;  // the data index_ was looked up in
};

}  // namespace qb
