/*
 * Keeps the camera at an offset from its target in x and z, and plays the camera's part when the
 * hero dies. While following is on, every fixed step closes part of the gap and leaves the height
 * alone. applyDieEffect stops an endless run where start found a generated path; in other scenes
 * it starts a zoom that blockFlag limits to one go.
 */
#include "game/level/camera_follwer.h"

#include <algorithm>

#include "engine/core/engine.h"
#include "engine/render/camera.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/reduced_motion.h"
#include "game/runner_track/runner_quibbo.h"

namespace quibbo {

void CameraFollwer::start() {
    reducedMotion = reducedMotionWanted();
    endlessRunnerPath = engine().findObjectOfType<GeneratedPath>();
}

void CameraFollwer::fixedUpdate() {
    if (isEnabled) follow();
}

void CameraFollwer::follow() {
    if (!target) return;
    const glm::vec3 goal = target->transform().position();
    const float desiredX = goal.x + offset.x;
    const float desiredZ = goal.z + offset.z;
    // The share of the gap that stays after a step: at 0.9 a gap of 10 becomes 9, then 8.1. 0
    // jumps straight to the goal and 1 stands still; values outside that range would overshoot or
    // drift away.
    const float keep = std::clamp(smoothSpeed, 0.f, 1.f);
    glm::vec3 p = transform().position();
    p.x = desiredX + (p.x - desiredX) * keep;
    p.z = desiredZ + (p.z - desiredZ) * keep;
    transform().setPosition(p);
}

void CameraFollwer::applyDieEffect() {
    if (!blockFlag) return;
    if (endlessRunnerPath) {
        endlessRunnerPath->speed = 0.f;
        if (auto* runner = engine().findObjectOfType<RunnerQuibbo>()) runner->looping = false;
        if (onRunStopped) onRunStopped();
        return;
    }
    startRoutine(dieEffect());
    blockFlag = false;
}

qb::Routine CameraFollwer::dieEffect() {
    isEnabled = true;
    if (qb::GameObject* canvas = engine().find("Levels_Canvas"))
        if (auto* hud = canvas->getComponent<ScoreLevelUIManager>()) hud->pauseFlag = true;
    // Leaves almost nothing of the gap, so the follow below puts the camera on its goal at once.
    smoothSpeed = 0.0001f;
    follow();
    if (reducedMotion) co_return;
    // One step per frame: in all 18 comes off the field of view and 0.2 is added to the x offset,
    // which reaches the position through follow.
    for (int i = 0; i < 20; ++i) {
        co_await qb::nextFrame();
        if (qb::Camera* camera = qb::Camera::main()) camera->fieldOfView -= 0.9f;
        offset.x += 0.01f;
    }
}

}  // namespace quibbo
