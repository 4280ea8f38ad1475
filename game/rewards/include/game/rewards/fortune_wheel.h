#pragma once
// FortuneWheel: the bonus wheel of the level scenes' wheel panel. Each time its object becomes
// active the sectors pop in one after another; one tap on the spin button turns the wheel
// through a random angle from minAngle to maxAngle (ticking every angleToProduceSound degrees),
// and the sector the final angle points at wins: the digits of its id are paid into the coin
// balance, with the coin popup. Three seconds after the stop the panel closes.
//
// The wheel is the moment: while it shows, the panel it opens over (coveredPanel, the win
// panel) is hidden, so none of it shows around the wheel or takes a touch; it comes back when
// the wheel's panel closes.
//
// The turn takes shortestSpin seconds for minAngle up to longestSpin for maxAngle (in
// proportion between them) and follows spinCurve, an ease-out by default: the wheel starts
// fast and slows to its stop, its ticks slowing with it, so the stop never looks like a freeze.
//
// Sector i faces the pointer while the wheel's turn, modulo 360, lies in [i × w, (i + 1) × w)
// with w = 360 / the number of sectors.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/anim/curve.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_event.h"
#include "game/rewards/wheel_item.h"

namespace quibbo {

// The wheel's tick: the turn since the last tick counts down from `every` degrees; a tick is due
// when it reaches 0, at most one per frame, and the overshoot is dropped.
struct WheelTicker {
    float every = 5.f;
    float left = 5.f;
    bool advance(float turned) {
        left -= turned;
        if (left > 0.f) return false;
        left = every;
        return true;
    }
};

class FortuneWheel : public qb::Behaviour<FortuneWheel> {
  public:
    qb::Ref<qb::Button> spinBTN;
    qb::Ref<qb::Image> spinIMG;
    std::string spin_text;   // given to spinIMG when a spin starts
    std::string spin_close;  // given to the spin button's own image when a spin starts
    qb::UiEvent<> onRotationComplete;
    qb::Ref<qb::Animator> lanterns;  // "Idle" and "Win"
    qb::Ref<qb::GameObject> rotationRoot;
    std::vector<WheelItem> items;
    float minAngle = 360.f;  // degrees
    float maxAngle = 1080.f;
    float shortestSpin = 4.f;  // seconds a turn of minAngle takes
    float longestSpin = 6.f;   // seconds a turn of maxAngle takes
    // Share of the turn made at each share of the spin's time: 1 - (1 - t)^3.
    qb::AnimationCurve spinCurve = qb::AnimationCurve({{0.f, 0.f, 0.f, 3.f}, {1.f, 1.f, 0.f, 0.f}});
    float appearDelay = 0.25f;   // seconds between sectors
    float itemShowDelay = 0.1f;  // seconds from a sector's highlight to its pop-in
    float itemScaleAmount = 1.1f;
    float itemScaleDuration = 0.25f;
    qb::Ref<qb::AudioSource> rotationSource;  // the tick
    float angleToProduceSound = 5.f;          // degrees per tick
    qb::Ref<qb::GameObject> SpinTheWheelPanel;
    qb::Ref<qb::GameObject> coveredPanel;  // may be absent

    bool isSpinning = false;

    void Spin();
    void WinSound();

    // The sector a spin of `target` degrees from a wheel turned `startDegrees` lands on.
    static int sectorFor(float startDegrees, float target, int sectorCount);
    // The coin prize of a sector id: its digits as one 32-bit number; none without digits or
    // when they do not fit.
    static std::optional<int> prizeOf(std::string_view id, std::string* digits = nullptr);

    void onEnable() override;

  private:
    float spinSeconds(float target) const;  // of a turn of `target` degrees
    qb::Routine Appear();
    qb::Routine ShowItem(std::size_t item);
    qb::Routine SpinWheel();
    void FinishSpin(int index);
    qb::Routine ScaleWinner(std::size_t item);
    void HideSpinTheWheel();
    void payCoins(int coins, const std::string& digits);

    qb::RoutineHandle spinRoutine_;
};

}  // namespace quibbo
