#pragma once
// SlotMachine: the prize machine. Engage (its lever) stirs the balls in the glass with a few
// random kicks while a rattle plays, then drops one prize, drawn with equal chance, along a
// curve from startDropPosition to endDropPosition with its shadow, and hands it to the reward
// window. When the window is closed the prize is hidden and the machine is ready again. The
// machine pays nothing itself: the scene's listeners of its events do.

#include <map>
#include <memory>
#include <vector>

#include "engine/anim/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody_2d.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "game/popup/reward_window.h"

namespace quibbo {

class SlotMachine : public qb::Behaviour<SlotMachine> {
  public:
    struct Option {
        qb::Ref<qb::GameObject> Visuals;  // hidden except while its prize is drawn
    };

    qb::UiEvent<> onRewardDroppedOff;
    std::vector<Option> options;  // at least one
    int shufflesCount = 5;
    float shufflesInterval = 0.2f;  // seconds between kicks
    float minShuffleSpeed = 0.f, maxShuffleSpeed = 0.f;
    qb::AnimationCurve powerOverIteration = qb::AnimationCurve::constant(1.f);  // by k / count
    qb::AnimationCurve dropAnimationCurve = qb::AnimationCurve::linear(0.f, 0.f, 1.f, 1.f);
    float dropSpeed = 1.f;  // drop progress per second
    qb::Ref<qb::GameObject> startDropPosition, endDropPosition;
    qb::Ref<qb::Image> shadow;  // only its opacity is driven
    qb::AnimationCurve shadowAlphaOverDrop = qb::AnimationCurve::constant(1.f);
    qb::Ref<RewardWindow> rewardWindow;
    qb::Ref<qb::AudioSource> shuffleSource;
    qb::AudioClipPtr hitSound;
    float minShuffleInterval = 0.15f, maxShuffleInterval = 0.25f;
    float minShufflePitch = 0.8f, maxShufflePitch = 1.1f;

    // Run-time.
    std::vector<qb::Ref<qb::Rigidbody2D>> balls;
    std::map<const qb::Rigidbody2D*, float> gravityByBody;

    void Engage();
    bool engaged() const { return isRunning(game_); }

    void start() override;

  private:
    void HideShadow();
    void hidePrizes();
    qb::Routine PlayShuffleSounds();
    qb::Routine GetReward();

    qb::RoutineHandle game_;
};

}  // namespace quibbo
