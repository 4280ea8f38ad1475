#pragma once
// HeroFall: lets the level hero fall off the table. The hero's rolls are scripted, so its
// body stays kinematic while a table top lies under it (no gravity or contact nudges a roll);
// once a roll has ended over no table, the body turns dynamic and free to tumble, so the hero
// tips over the edge and drops to the floor. Checked every physics step, before the step.
// Sits on the hero's object, next to its Quibbo and Rigidbody.

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "game/level/quibbo.h"

namespace quibbo {

class HeroFall : public qb::Behaviour<HeroFall> {
  public:
    float supportDistance = 0.6f;  // how far below its centre a table top still holds it

    void start() override;
    void fixedUpdate() override;

  private:
    qb::Ref<qb::Rigidbody> body_;
    qb::Ref<Quibbo> hero_;
};

}  // namespace quibbo
