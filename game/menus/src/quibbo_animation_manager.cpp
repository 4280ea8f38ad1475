/*
 * Runs the cut-scene as a chain of timed calls: start schedules the cut and the first black
 * screen, and scene2 schedules the end and the second one. End and Skip both lead to finish.
 */
#include "game/menus/quibbo_animation_manager.h"

#include "engine/core/game_object.h"

namespace quibbo {

namespace {
constexpr float kBlackBeforeEnd = 0.25f;

void show(const qb::Ref<qb::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void QuibboAnimationManager::start() {
    aud = getComponent<qb::AudioSource>();
    show(Scene1, true);
    show(Scene2, false);
    invoke("scene2", transation1, [this] { scene2(); });
    invoke("BlackScreen", blackScreenTransaction, [this] { BlackScreen(); });
}

void QuibboAnimationManager::scene2() {
    show(Scene1, false);
    show(Scene2, true);
    invoke("End", transation2, [this] { End(); });
    invoke("BlackScreen", transation2 - kBlackBeforeEnd, [this] { BlackScreen(); });
}

void QuibboAnimationManager::End() {
    show(Scene2, false);
    finish();
}

void QuibboAnimationManager::BlackScreen() {
    if (!blackScreen) return;
    // Switched off first, so that an object still active from the last black screen is activated
    // anew.
    blackScreen->setActive(false);
    blackScreen->setActive(true);
}

void QuibboAnimationManager::PlayAudio(qb::AudioClipPtr clip) {
    if (!aud) return;
    aud->clip = std::move(clip);
    aud->play();
}

void QuibboAnimationManager::Skip() {
    if (finished_) return;
    // Otherwise a pending scene2 would bring the second shot back after the skip.
    cancelAllInvokes();
    show(Scene1, false);
    show(Scene2, false);
    BlackScreen();
    finish();
}

void QuibboAnimationManager::finish() {
    if (finished_) return;
    // Set before the callback, so a Skip from inside onFinished returns at once.
    finished_ = true;
    if (onFinished) onFinished();
}

}  // namespace quibbo
