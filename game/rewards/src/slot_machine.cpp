// Sections: set-up; a game (stir, draw, drop, present, hide); the rattle.
#include "game/rewards/slot_machine.h"

#include <algorithm>

#include <glm/common.hpp>
#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"

namespace quibbo {

// ---- set-up

void SlotMachine::start() {
    // The balls are gathered once, so a body added under the machine later is not stirred.
    for (qb::Rigidbody2D* body : gameObject().getComponentsInChildren<qb::Rigidbody2D>())
        balls.emplace_back(body);
    hidePrizes();
    HideShadow();
}

void SlotMachine::HideShadow() {
    if (shadow) shadow->colour.a = 0.f;
}

void SlotMachine::hidePrizes() {
    for (const Option& option : options)
        if (option.Visuals) option.Visuals->setActive(false);
}

void SlotMachine::Engage() {
    // A press during a game starts nothing, so two games cannot work on the same balls and prize
    // at once.
    if (!engaged()) game_ = startRoutine(GetReward());
}

// ---- a game

qb::Routine SlotMachine::GetReward() {
    auto complete = std::make_shared<bool>(false);  // outlives the game: the window keeps it
    HideShadow();
    hidePrizes();

    // The balls float while they are stirred.
    gravityByBody.clear();
    for (const auto& ball : balls) {
        if (!ball) continue;
        // Balls may differ in gravity, so each one's own scale is kept for the moment the prize
        // starts to drop.
        gravityByBody[ball.get()] = ball->gravityScale;
        ball->gravityScale = 0.f;
    }
    const qb::RoutineHandle rattle = startRoutine(PlayShuffleSounds());
    qb::Random& random = engine().random();
    for (int k = 0; k < shufflesCount; ++k) {
        for (const auto& ball : balls) {
            if (!ball || ball->bodyType == qb::RigidbodyType2D::Static) continue;
            const glm::vec2 point = random.insideUnitCircle();
            const glm::vec2 direction =
                glm::length(point) > 0.f ? glm::normalize(point) : glm::vec2(0.f);
            const float speed = random.range(minShuffleSpeed, maxShuffleSpeed);
            // The curve is sampled at the start of each share of the shuffle: with 5 shuffles at
            // 0, 0.2, 0.4, 0.6 and 0.8, so its value at 1 is not used.
            const float power = powerOverIteration.evaluate(static_cast<float>(k) /
                                                            static_cast<float>(shufflesCount));
            ball->setVelocity(ball->velocity() + direction * speed * power);
        }
        co_await qb::waitSeconds(shufflesInterval);
    }
    // The rattle loops without end and has to be stopped here, or it would go on through the drop
    // and after the game.
    stopRoutine(rattle);

    if (options.empty()) {
        qb::log::error("SlotMachine: no prizes to draw");
        co_return;
    }
    // Every option has the same chance; the upper bound is left out, so the index stays within the
    // list.
    const Option& chosen = options[static_cast<std::size_t>(
        random.rangeExclusive(0, static_cast<int>(options.size())))];
    const qb::Ref<qb::GameObject> prize = chosen.Visuals;
    if (!prize) co_return;
    prize->setActive(true);
    // The drop moves the prize in world space, so its local place is noted first and put back once
    // the prize is hidden.
    const glm::vec3 restPosition = prize->transform().localPosition();
    for (const auto& ball : balls)
        if (ball) ball->gravityScale = gravityByBody[ball.get()];

    float progress = 0.f;
    // The body runs at least once, and its last pass has progress at 1 or more, so a curve that
    // ends at 1 leaves the prize exactly on endDropPosition. The position clamps t, while the
    // shadow takes it as it comes.
    do {
        progress += engine().time().deltaTime * dropSpeed;
        const float t = dropAnimationCurve.evaluate(progress);
        // The prize can be destroyed during any wait, so it is tested again after each one before
        // use.
        if (!prize) co_return;
        if (startDropPosition && endDropPosition)
            prize->transform().setPosition(glm::mix(startDropPosition->transform().position(),
                                                    endDropPosition->transform().position(),
                                                    std::clamp(t, 0.f, 1.f)));
        if (shadow) shadow->colour.a = shadowAlphaOverDrop.evaluate(t);
        co_await qb::nextFrame();
    } while (progress < 1.f);
    HideShadow();
    onRewardDroppedOff.invoke();

    // A window still busy with another prize refuses this one; the machine then takes its
    // prize back at once instead of waiting for a close that never comes.
    const bool shown =
        rewardWindow && prize && rewardWindow->ShowReward(*prize, [complete] { *complete = true; });
    if (!shown) qb::log::warning("SlotMachine: the reward window did not take the prize");
    auto closed = [complete, shown] { return *complete || !shown; };
    co_await qb::waitUntil(closed);

    if (!prize) co_return;
    // The prize spends one frame at zero size before it is switched off. Its scale is then
    // restored, or it would be invisible when drawn in a later game.
    const glm::vec3 scale = prize->transform().localScale();
    prize->transform().setLocalScale(glm::vec3(0.f));
    co_await qb::nextFrame();
    if (prize) {
        prize->transform().setLocalScale(scale);
        prize->setActive(false);
        prize->transform().setLocalPosition(restPosition);
    }
}

// ---- the rattle

qb::Routine SlotMachine::PlayShuffleSounds() {
    qb::Random& random = engine().random();
    // Ends only from outside, when GetReward stops it. Its pitches and waits come from the same
    // generator as the stirring and the draw, so a change here also shifts the numbers those
    // receive.
    for (;;) {
        if (shuffleSource) {
            shuffleSource->pitch = random.range(minShufflePitch, maxShufflePitch);
            if (hitSound) shuffleSource->playOneShot(hitSound);
        }
        co_await qb::waitSeconds(random.range(minShuffleInterval, maxShuffleInterval));
    }
}

}  // namespace quibbo
