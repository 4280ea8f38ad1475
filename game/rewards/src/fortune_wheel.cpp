// Sections: appearance; the spin; the winner and its prize; closing.
#include "game/rewards/fortune_wheel.h"
#include "game/services/funnel_steps.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/popup/anmation_test.h"
#include "game/progress/coin_balance.h"

namespace quibbo {

namespace {
void scaleOf(const qb::Ref<qb::Image>& image, float s) {
    if (image) image->gameObject().transform().setLocalScale({s, s, s});
}
void scaleOf(const qb::Ref<qb::Text>& text, float s) {
    if (text) text->gameObject().transform().setLocalScale({s, s, s});
}
}  // namespace

// ---- appearance

void FortuneWheel::onEnable() {
    // Each time the panel appears it starts afresh: routines left from the last showing are
    // stopped before the handle and flag are cleared, so an old spin cannot go on beside the new
    // appearance.
    if (coveredPanel) coveredPanel->setActive(false);
    stopAllRoutines();
    spinRoutine_ = {};
    isSpinning = false;
    startRoutine(Appear());
}

// Shrinks every sector to nothing, then starts one ShowItem per appearDelay. These overlap, so
// item i shows about i x appearDelay + itemShowDelay after the start.
qb::Routine FortuneWheel::Appear() {
    if (lanterns) lanterns->play("Idle");
    for (const WheelItem& item : items) {
        scaleOf(item.image, 0.f);
        scaleOf(item.text, 0.f);
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        if (items[i].appearFX) items[i].appearFX->play("Highlight appear");
        startRoutine(ShowItem(i));
        co_await qb::waitSeconds(appearDelay);
    }
}

// Takes an index instead of a reference and checks it after the wait, because the list may have
// changed by then.
qb::Routine FortuneWheel::ShowItem(std::size_t item) {
    co_await qb::waitSeconds(itemShowDelay);
    if (item >= items.size()) co_return;
    scaleOf(items[item].image, 1.f);
    scaleOf(items[item].text, 1.f);
}

// ---- the spin

void FortuneWheel::Spin() {
    // The flag stays set until HideSpinTheWheel clears it, so calls during the turn and the three
    // seconds after it do nothing.
    if (isSpinning) return;
    isSpinning = true;
    funnel::report(funnel::kFirstWheelSpin);
    if (spinBTN) spinBTN->interactable = false;
    if (spinIMG) {
        if (spinBTN)
            if (auto* face = spinBTN->getComponent<qb::Image>()) face->sprite = spin_close;
        spinIMG->sprite = spin_text;
        spinIMG->gameObject().transform().setLocalPosition({0.f, 48.f, 0.f});
    }
    if (spinRoutine_) stopRoutine(spinRoutine_);
    spinRoutine_ = startRoutine(SpinWheel());
}

// Draws the whole turn in advance, then plays it along spinCurve. The winner is worked out from
// the starting angle and the target, not from the picture, so the two agree when the curve ends at
// 1.
qb::Routine FortuneWheel::SpinWheel() {
    if (lanterns) lanterns->play("Idle");
    // Brings a winner enlarged by an earlier spin back to normal size.
    for (const WheelItem& item : items) scaleOf(item.image, 1.f);
    const float target = engine().random().range(minAngle, maxAngle);
    const glm::quat start =
        rotationRoot ? rotationRoot->transform().rotation() : glm::quat(1.f, 0.f, 0.f, 0.f);

    const float seconds = spinSeconds(target);
    float progress = 0.f;
    float previous = 0.f;
    WheelTicker ticks{angleToProduceSound, angleToProduceSound};
    // The test comes before the step, so the last pass runs with progress above 1: in steps of
    // 0.125 the ninth pass reaches 1.125. The curve's value there sets the resting angle.
    while (progress <= 1.f) {
        progress += engine().time().deltaTime / seconds;
        const float angle = spinCurve.evaluate(progress) * target;
        // The ticker gets the degrees turned since the last frame without their sign, so a curve
        // that swings back still counts as movement.
        if (ticks.advance(std::abs(angle - previous)) && rotationSource) rotationSource->play();
        // Each frame turns from the starting rotation by the full angle so far, so rounding errors
        // do not add up.
        if (rotationRoot)
            rotationRoot->transform().setRotation(
                start * glm::angleAxis(glm::radians(angle), glm::vec3(0.f, 0.f, 1.f)));
        previous = angle;
        co_await qb::nextFrame();
    }
    const float z = qb::eulerFromQuat(start).z;
    FinishSpin(sectorFor(z, target, static_cast<int>(items.size())));
}

// A longer turn takes longer, in proportion: with angles 1000 to 2000 and times 4 to 8, a target
// of 1500 takes 6 seconds. Equal angle limits give the shortest time instead of a division by
// zero.
float FortuneWheel::spinSeconds(float target) const {
    const float span = maxAngle - minAngle;
    const float share = span > 0.f ? std::clamp((target - minAngle) / span, 0.f, 1.f) : 0.f;
    return shortestSpin + (longestSpin - shortestSpin) * share;
}

// Adds the turn to the start, drops whole circles and divides by the sector width. A start of -90
// becomes 270; with a target of 800 the total is 1070, or 350 after two circles, and with eight
// sectors of 45 degrees that is index 7. A count of 0 makes the width infinite and the index 0,
// which FinishSpin turns away for an empty list.
int FortuneWheel::sectorFor(float startDegrees, float target, int sectorCount) {
    float z = std::fmod(startDegrees, 360.f);
    if (z < 0.f) z += 360.f;
    // A tiny negative angle plus 360 can round to exactly 360 in a float; this keeps z below a
    // full circle.
    if (z >= 360.f) z = 0.f;
    const float total = z + target;
    const float wrapped = total - 360.f * std::trunc(total / 360.f);
    const float width = 360.f / static_cast<float>(sectorCount);
    return static_cast<int>(wrapped / width);
}

// ---- the winner and its prize

std::optional<int> FortuneWheel::prizeOf(std::string_view id, std::string* digits) {
    // Joins all digits of the id, wherever they stand: "a2b50" gives 250. The digits are handed
    // out even when no number results, as with an id without digits or one too large for an int.
    std::string kept;
    for (char c : id)
        if (c >= '0' && c <= '9') kept += c;
    if (digits) *digits = kept;
    int n = 0;
    const char* end = kept.data() + kept.size();
    auto [stop, error] = std::from_chars(kept.data(), end, n);
    if (kept.empty() || error != std::errc() || stop != end) return std::nullopt;
    return n;
}

void FortuneWheel::FinishSpin(int index) {
    if (index < 0 || index >= static_cast<int>(items.size())) {
        // No sectors (or a curve past its end): nothing wins, the panel still closes.
        invoke("HideSpinTheWheel", 3.0, [this] { HideSpinTheWheel(); });
        return;
    }
    WheelItem& item = items[static_cast<std::size_t>(index)];
    if (lanterns) lanterns->play("Win");
    onRotationComplete.invoke();
    if (AnmationTest::instance) AnmationTest::instance->FortuneWheelSound();
    startRoutine(ScaleWinner(static_cast<std::size_t>(index)));
    std::string digits;
    // An id without a usable number pays no coins, but its OnChoosen handlers still run, for
    // prizes of another kind.
    if (const std::optional<int> coins = prizeOf(item.id, &digits)) payCoins(*coins, digits);
    item.OnChoosen.invoke();
    invoke("HideSpinTheWheel", 3.0, [this] { HideSpinTheWheel(); });
}

void FortuneWheel::payCoins(int coins, const std::string& digits) {
    // The coins are credited before any popup is looked for, so the payment does not depend on one
    // being in the scene.
    earnCoins(coins);
    for (AnmationTest* popup : engine().findObjectsOfType<AnmationTest>()) {
        // Only the first popup that has objects to show plays the celebration; the loop ends
        // there.
        if (popup->gameObjects.empty()) continue;
        AnmationTest::allowAnimation = true;
        qb::log::info("Coin Name : " + popup->gameObject().name() + " " + std::to_string(coins) +
                      " " + digits);
        popup->DailyRewardAD();
        if (AnmationTest::instance) AnmationTest::instance->ShowCoinsAmount(std::to_string(coins));
        break;
    }
    // Runs whether or not a popup was found, and passes the digits as the id has them: "050" stays
    // "050", though 50 coins were paid.
    if (AnmationTest::instance) AnmationTest::instance->ShowCoinsAmount(digits);
}

// Grows the winner's image evenly from 1 to itemScaleAmount; with 1.2 over half a second it is at
// 1.1 after a quarter. The text keeps its size.
qb::Routine FortuneWheel::ScaleWinner(std::size_t item) {
    float elapsed = 0.f;
    while (elapsed <= itemScaleDuration) {
        // Checked every frame, since the list can change while the routine waits.
        if (item >= items.size()) co_return;
        scaleOf(items[item].image,
                1.f + (itemScaleAmount - 1.f) * std::min(elapsed / itemScaleDuration, 1.f));
        elapsed += engine().time().deltaTime;
        co_await qb::nextFrame();
    }
}

// ---- closing

void FortuneWheel::HideSpinTheWheel() {
    // Ends the spin for both outcomes of FinishSpin; clearing the flag and enabling the button
    // here make the next spin possible.
    isSpinning = false;
    if (spinBTN) spinBTN->interactable = true;
    if (SpinTheWheelPanel) SpinTheWheelPanel->setActive(false);
    if (coveredPanel) coveredPanel->setActive(true);
}

void FortuneWheel::WinSound() {
    if (rotationSource) rotationSource->play();
}

}  // namespace quibbo
