/*
 * Opens and closes a kettle in turn, switching smoke, steam collider and animation together. start
 * opens it, and from then on Open and Close each schedule the other, so the cycle keeps itself
 * going.
 */
#include "game/level/kettle_animation.h"

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/physics/box_collider.h"

namespace quibbo {

namespace {
// Switches the collider alone; the steam object itself stays active.
void enableSteam(const qb::Ref<qb::GameObject>& steam, bool on) {
    if (!steam) return;
    if (auto* box = steam->getComponent<qb::BoxCollider>()) box->setEnabled(on);
}
}  // namespace

void KettleAnimation::start() {
    anim = getComponent<qb::Animator>();
    Open();
}

void KettleAnimation::Open() {
    if (smoke) smoke->play();
    enableSteam(steamColider, true);
    if (anim) anim->setBool("is_close", false);
    open_ = true;
    // Must use the same interval as the invoke below, or phase would report a wrong time left.
    changesAt_ = engine().time().time + openTime;
    invoke("Close", openTime, [this] { Close(); });
}

void KettleAnimation::Close() {
    enableSteam(steamColider, false);
    if (smoke) smoke->stop();
    if (anim) anim->setBool("is_close", true);
    open_ = false;
    changesAt_ = engine().time().time + closeTime;
    invoke("Open", closeTime, [this] { Open(); });
}

TimedPhase KettleAnimation::phase() const {
    // Opened at 10 with an openTime of 3, it gives 1 and 2 seconds left at time 11.
    return {open_ ? 1 : 0, changesAt_ - engine().time().time};
}

}  // namespace quibbo
