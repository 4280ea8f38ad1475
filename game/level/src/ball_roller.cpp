/*
 * Pushes its rigidbody from the input axes each physics step, Vertical along negative x and
 * Horizontal along positive z.
 */
#include "game/level/ball_roller.h"

#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"

namespace quibbo {

void BallRoller::start() {
    rb = getComponent<qb::Rigidbody>();
}

void BallRoller::fixedUpdate() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!rb || !input) return;
    rb->addForce({-input->getAxis("Vertical") * speed, 0.f, input->getAxis("Horizontal") * speed});
}

}  // namespace quibbo
