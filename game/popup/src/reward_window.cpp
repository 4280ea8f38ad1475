/*
 * Carries a prize to its target, holds it there under a shine, and returns it on Hide. ShowReward
 * keeps the prize and the callback and starts OnShow, which records the prize's parent, scale,
 * position and rotation before moving it. Hide relies on that record to undo the flight.
 * showRoutine_ is the shared sign of a show in progress, and ChangeVisibility serves both the slow
 * fade-in and the instant switch-off.
 */
#include "game/popup/reward_window.h"

#include <algorithm>

#include <glm/common.hpp>

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace quibbo {

namespace {
void playOn(qb::GameObject& prize, const char* state) {
    if (auto* animator = prize.getComponent<qb::Animator>()) animator->play(state);
}
}  // namespace

bool RewardWindow::ShowReward(qb::GameObject& prize, std::function<void()> complete) {
    // Refused before anything is touched, so the running show keeps its own prize, callback and
    // recorded place.
    if (showing()) return false;
    onShown.invoke();
    rewardObject = prize;
    if (group) {
        group->alpha = 1.f;
        group->blocksRaycasts = true;
    }
    onComplete = std::move(complete);
    showRoutine_ = startRoutine(OnShow());
    return true;
}

qb::Routine RewardWindow::OnShow() {
    if (flares) flares->setActive(false);
    qb::Transform& prize = rewardObject->transform();
    qb::Transform* parent = prize.parent();
    initialRewardObjectParent = parent ? &parent->gameObject() : nullptr;
    // Read under the old parent, because a local scale counts relative to the parent. Hide
    // likewise restores the parent first and the scale after it.
    initialRewardScale = prize.localScale();

    // Just above the target in drawing order.
    prize.setParent(&transform(), true);
    if (rewardTargetPosition)
        prize.setSiblingIndex(rewardTargetPosition->transform().siblingIndex() + 1);
    initialRewardPosition = prize.position();
    initialRewardRotation = prize.rotation();

    float ratio = 0.f;
    while (ratio < 1.f) {
        // With moveDuration 0.5 and frames of 0.125 s the ratio grows by 0.25, so the prize
        // arrives on the fourth step. The clamp holds a long last frame at 1, which lands it
        // exactly on the target.
        ratio += engine().time().deltaTime / moveDuration;
        const float r = std::clamp(ratio, 0.f, 1.f);
        // The prize can be destroyed between two frames, so this is tested before the transform
        // reference is used again.
        if (!rewardObject) co_return;
        if (rewardTargetPosition) {
            // Read every frame, so a moving target is followed.
            const qb::Transform& target = rewardTargetPosition->transform();
            prize.setPosition(glm::mix(initialRewardPosition, target.position(), r));
            prize.setRotation(glm::slerp(initialRewardRotation, target.rotation(), r));
            prize.setLocalScale(glm::mix(initialRewardScale, target.localScale(), r));
        }
        co_await qb::nextFrame();
    }

    onRewardAnimation.invoke();
    if (rewardObject) playOn(*rewardObject, "Get reward");
    co_await qb::waitSeconds(animationDuration);

    if (flares) flares->setActive(true);
    const qb::RoutineHandle shine =
        startRoutine(ChangeVisibility(shineGroup, shineGroupAppearDuration, true));
    auto shineDone = [this, shine] { return !isRunning(shine); };
    // Waiting for the fade keeps this routine running, so showing() stays true and a new prize is
    // refused until the shine is full.
    co_await qb::waitUntil(shineDone);
    showRoutine_ = {};
}

qb::Routine RewardWindow::ChangeVisibility(qb::Ref<qb::LayerGroup> layer, float duration,
                                           bool state) {
    if (!layer) co_return;
    layer->blocksRaycasts = state;
    float ratio = 0.f;
    // A duration of 0 skips the loop, and with it the division, and goes straight to the final
    // alpha; Hide uses this to switch the shine off.
    while (ratio < 1.f && duration > 0.f) {
        ratio += engine().time().deltaTime / duration;
        const float r = std::clamp(ratio, 0.f, 1.f);
        if (!layer) co_return;
        layer->alpha = state ? r : 1.f - r;
        co_await qb::nextFrame();
    }
    if (layer) layer->alpha = state ? 1.f : 0.f;
}

void RewardWindow::Hide() {
    // The flight is stopped first; otherwise its next frame would move the prize away from the
    // place restored below.
    if (showRoutine_) {
        stopRoutine(showRoutine_);
        showRoutine_ = {};
    }
    if (group) {
        group->alpha = 0.f;
        group->blocksRaycasts = false;
    }
    startRoutine(ChangeVisibility(shineGroup, 0.f, false));
    if (rewardObject) {
        qb::Transform& prize = rewardObject->transform();
        prize.setParent(
            initialRewardObjectParent ? &initialRewardObjectParent->transform() : nullptr, true);
        prize.setPosition(initialRewardPosition);
        prize.setRotation(initialRewardRotation);
        prize.setLocalScale(initialRewardScale);
        playOn(*rewardObject, "Idle");
    }
    // Run last, so the caller finds the window hidden and the prize back in its place.
    if (onComplete) onComplete();
}

}  // namespace quibbo
