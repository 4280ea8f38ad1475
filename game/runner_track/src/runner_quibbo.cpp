// RunnerQuibbo: set-up, steering, the hops, the rolling.
#include "game/runner_track/runner_quibbo.h"

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/mesh_renderer.h"
#include "engine/tween/tween.h"

namespace quibbo {

namespace {
constexpr float kLaneLimit = 0.4f;
constexpr float kHopLength = 0.5f;
constexpr float kHopHeight = 0.5f;
constexpr float kHopSeconds = 1.f;

// A finger on the screen, or an arrow key held in a window, keeps the command.
bool steeringHeld(const qb::Input& input) {
    return input.touchCount() > 0 || input.getKey(qb::Key::Left) || input.getKey(qb::Key::Right) ||
           input.getKey(qb::Key::Up);
}
}  // namespace

// ---- set-up

void RunnerQuibbo::start() {
    if (auto* mesh = gameObject().getComponentInChildren<qb::MeshRenderer>()) {
        bounds = mesh->worldBounds();
    } else {
        qb::log::warning("RunnerQuibbo: no mesh renderer on the hero; it has no edge to roll on");
    }
    leftRotationPoint = {-bounds.extents().x, -bounds.extents().y, 0.f};
    startRoutine(callRollingUp(leftRotationPoint));
}

void RunnerQuibbo::onDestroy() {
    if (hopMarker_) engine().destroy(*hopMarker_);
}

// ---- steering and the hops

void RunnerQuibbo::update() {
    // While the game stands still (the start's countdown, the pause panel) a swipe steers
    // nothing, now or later.
    if (engine().time().timeScale == 0.f) {
        swipeDirection = 0;
        return;
    }
    if (lockVar) {
        if (swipeDirection == 1) {
            lockVar = false;
            jumpRight();
        } else if (swipeDirection == -1) {
            lockVar = false;
            jumpLeft();
        } else if (swipeDirection == 10) {
            lockVar = false;
            jumpForward();
        }
    }
    // After the look, so that a command set again after a lift (the reader's kept swipe) is
    // played before it goes.
    if (const qb::Input* input = engine().findSystem<qb::Input>(); !input || !steeringHeld(*input))
        swipeDirection = 0;
}

void RunnerQuibbo::jumpRight() {
    if (transform().position().z < kLaneLimit)
        hop({0.f, 0.f, kHopLength});
    else
        lockVar = true;
}

void RunnerQuibbo::jumpLeft() {
    if (transform().position().z > -kLaneLimit)
        hop({0.f, 0.f, -kHopLength});
    else
        lockVar = true;
}

void RunnerQuibbo::jumpForward() {
    hop({-kHopLength, 0.f, 0.f});
}

void RunnerQuibbo::hop(glm::vec3 delta) {
    if (!hopMarker_) hopMarker_ = &engine().createObject(gameObject().name() + " hop");
    qb::Transform& marker = hopMarker_->transform();
    markerLast_ = transform().position();
    marker.setPosition(markerLast_);
    qb::tween::jump(marker, markerLast_ + delta, kHopHeight, 1, kHopSeconds).onComplete([this] {
        invertLockingVar();
    });
}

// The tween pass has moved the marker this frame; the hero and its pivot follow.
void RunnerQuibbo::lateUpdate() {
    if (!hopMarker_) return;
    const glm::vec3 now = hopMarker_->transform().position();
    const glm::vec3 moved = now - markerLast_;
    markerLast_ = now;
    if (moved == glm::vec3(0.f)) return;
    transform().translate(moved);
    pivot_ += moved;
}

// ---- the rolling

qb::Routine RunnerQuibbo::callRollingUp(glm::vec3 rotationPoint) {
    pivot_ = transform().position() + rotationPoint;
    const glm::vec3 cross = glm::cross(glm::vec3(0.f, 1.f, 0.f), rotationPoint);
    const float length = glm::length(cross);
    const glm::vec3 axis = length > 1e-5f ? cross / length : glm::vec3(0.f);
    float remaining = 90.f;
    while (remaining > 0.f) {
        const float step = engine().time().deltaTime * speed;
        if (axis != glm::vec3(0.f)) transform().rotateAround(pivot_, axis, step);
        remaining -= step;
        co_await qb::nextFrame();
    }
    // Back by the overshoot, so the quarter turn is exactly 90 degrees.
    if (axis != glm::vec3(0.f)) transform().rotateAround(pivot_, axis, remaining);
    if (looping) startRoutine(callRollingUp(leftRotationPoint));
}

}  // namespace quibbo
