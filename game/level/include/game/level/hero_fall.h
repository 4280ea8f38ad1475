#pragma once
// HeroFall: keeps the level hero's body in step with its rolls, and lets it fall or fly.
//
// The rolls are scripted, so the body is kinematic while a roll runs and while it rests on a
// table top (no gravity or contact nudges it off its cell). Once a roll ends over no table it
// turns dynamic and drops straight down (a narrower collider than a cell, no spin carried from
// the roll, no tumbling), through a one-cell hole as off the table's edge. A prop that throws
// the hero calls letGo() before pushing it: the body stays dynamic while it flies, and when it
// has come down on a table top again it settles on the nearest cell (its rotation frozen in the
// air), so the next roll is as exact as the first. Checked every physics step, before the step.
// Sits on the hero's object, next to its Quibbo and Rigidbody.

#include <optional>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "game/level/quibbo.h"

namespace quibbo {

class HeroFall : public qb::Behaviour<HeroFall> {
  public:
    float supportDistance = 0.6f;  // how far below its centre a table top still holds it

    // The body turns dynamic at once, so that forces added from now on move it; false (and
    // nothing changes) while a roll runs.
    bool letGo();
    bool flying() const { return flying_; }
    // On a table top and not in the air: a roll may start. Asked at once, not at the next
    // physics step, so that a roll that has just ended over a hole is not rolled on from.
    bool standing() const { return !flying_ && tableTopBelow().has_value(); }

    void start() override;
    void fixedUpdate() override;

  private:
    std::optional<float> tableTopBelow() const;  // height of the table top under the centre
    void settle(float tableTop);

    qb::Ref<qb::Rigidbody> body_;
    qb::Ref<Quibbo> hero_;
    bool flying_ = false;
    int stepsFlown_ = 0;
};

}  // namespace quibbo
