#pragma once
// BallView: shows a 2D physics body on the interface. The prize machine's balls roll in metres
// on the 2D world; each frame this puts its picture where its body is, relative to `origin`,
// at unitsPerMetre interface units to the metre, turned as the body is.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"

namespace quibbo {

class BallView : public qb::Behaviour<BallView> {
  public:
    qb::Ref<qb::Rigidbody2D> body;
    qb::Ref<qb::GameObject> origin;  // the glass's centre in the 2D world
    float unitsPerMetre = 100.f;

    void lateUpdate() override;
};

}  // namespace quibbo
