/*
 * Pulses a bool on the object's own animator at an interval. update() counts down, raises the bool
 * and starts a routine that lowers it one clip length later. When the bool is "Steam", the Kettle
 * beside it follows both changes.
 */
#include "game/level/animator_run_manager.h"

#include "engine/core/game_object.h"

#include "engine/core/engine.h"
#include "game/level/kettle.h"

namespace quibbo {

namespace {
constexpr std::string_view kSteam = "Steam";
}

void AnimatorRunManager::start() {
    animator = getComponent<qb::Animator>();
    timeInterval = timeBetweenAnimations;
}

void AnimatorRunManager::update() {
    // A stopped game holds it, so a pause leaves its rhythm as it was.
    if (engine().time().deltaTime <= 0.f) return;
    // The frame that brings this to zero still returns; the pulse comes on the next running frame.
    if (timeInterval > 0.f) {
        timeInterval -= engine().time().deltaTime;
        return;
    }
    if (animator) animator->setBool(booleanTransaction, true);
    ++raised_;
    // Counted from the raise, so with interval 3 and clip 1 the bool rests about 2 seconds.
    timeInterval = timeBetweenAnimations;
    if (booleanTransaction == kSteam)
        if (auto* kettle = getComponent<Kettle>()) kettle->GenereateSteam();
    startRoutine(resetAfterClip());
}

void AnimatorRunManager::resetToIdel() {
    if (animator) animator->setBool(booleanTransaction, false);
}

qb::Routine AnimatorRunManager::resetAfterClip() {
    // With no clip the wait is zero seconds.
    co_await qb::waitSeconds(clip ? clip->length : 0.f);
    --raised_;
    resetToIdel();
    if (booleanTransaction == kSteam)
        if (auto* kettle = getComponent<Kettle>()) kettle->DestroySteam();
}

}  // namespace quibbo
