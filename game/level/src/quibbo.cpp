// Quibbo: set-up, input, the roll, contacts.
#include "game/level/quibbo.h"

#include <algorithm>

#include <glm/geometric.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/mesh_renderer.h"
#include "game/level/cake.h"
#include "game/level/enemy.h"
#include "game/level/game_manager.h"
#include "game/level/hero_fall.h"
#include "game/level/score_level_ui_manager.h"

namespace quibbo {

namespace {
constexpr float kBlockingReach = 0.95f;  // from the centre: anything solid inside the next cell
constexpr float kHalfCell = 0.5f;        // the table's cells are one unit (game/content)

qb::AudioSource* soundOf(qb::Engine& engine, std::string_view objectName) {
    qb::GameObject* object = engine.find(objectName);
    return object ? object->getComponent<qb::AudioSource>() : nullptr;
}

void play(const qb::Ref<qb::AudioSource>& sound) {
    if (sound) sound->play();
}
}  // namespace

// ---- set-up

void Quibbo::start() {
    cake = engine().findObjectOfType<Cake>();

    if (auto* mesh = gameObject().getComponentInChildren<qb::MeshRenderer>()) {
        bounds = mesh->worldBounds();
    } else {
        qb::log::warning("Quibbo: no mesh renderer on the hero; a landing cannot stand it up");
    }
    constexpr float h = kHalfCell;
    forwardRotationPoint = {0.f, -h, h};
    backRotationPoint = {0.f, -h, -h};
    leftRotationPoint = {-h, -h, 0.f};
    rightRotationPoint = {h, -h, 0.f};

    if (qb::GameObject* canvas = engine().find("Levels_Canvas"))
        scoreLevelUIManager = canvas->getComponent<ScoreLevelUIManager>();
    if (auto* sound = soundOf(engine(), "QuibblyMove-FX")) moveSound = sound;
    if (auto* sound = soundOf(engine(), "Death-FX")) damageHitSound = sound;
    if (auto* sound = soundOf(engine(), "Damage-FX")) mixerHitSound = sound;
}

// ---- input

bool Quibbo::inputLocked() const {
    if (scoreLevelUIManager && scoreLevelUIManager->pauseFlag) return true;
    // A resume clears the HUD's lock; a decided attempt stays locked all the same.
    return GameManager::Instance && GameManager::Instance->cakeReached;
}

// In the air after a throw there is no edge to roll over; over a hole the hero falls, and a
// roll from there would carry it across.
bool Quibbo::readyToRoll() const {
    if (rolling) return false;
    const auto* fall = getComponent<HeroFall>();
    return !fall || fall->standing();
}

void Quibbo::update() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input) return;
    const bool locked = inputLocked();
    // Keys first: a touch's swipe in the same frame replaces the key's, so one frame rolls once.
    if (!locked) debugCTRL();
    // Read mid-roll too, so that a swipe made then can wait for the roll's end. A touch begun
    // mid-roll is measured from where it began, not from the last swipe.
    const bool ready = readyToRoll();
    hold(swipes_.read(*input, fingerUp, fingerDown, SWIPE__THRESHOLD,
                      !locked && !detectSwipeOnlyAfterRelease, !ready));
    playHeldSwipe(ready);
}

void Quibbo::onDisable() {
    // Hidden by a death: a continue starts afresh.
    swipes_.dropHeld();
}

void Quibbo::takeSwipe(qb::SwipeDirection swipe) {
    hold(swipe);
    playHeldSwipe(readyToRoll());
}

void Quibbo::hold(qb::SwipeDirection swipe) {
    swipes_.hold(swipe, engine().time().time);
}

void Quibbo::playHeldSwipe(bool ready) {
    if (inputLocked()) {
        swipes_.dropHeld();
        return;
    }
    if (ready) move(swipes_.takeHeld(engine().time().time));
}

void Quibbo::move(qb::SwipeDirection swipe) {
    switch (swipe) {
        case qb::SwipeDirection::Up:
            moveUp();
            break;
        case qb::SwipeDirection::Down:
            moveDown();
            break;
        case qb::SwipeDirection::Right:
            moveRight();
            break;
        case qb::SwipeDirection::Left:
            moveLeft();
            break;
        case qb::SwipeDirection::None:
            break;
    }
}

void Quibbo::debugCTRL() {
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input) return;
    if (input->getKeyDown(qb::Key::Up))
        hold(qb::SwipeDirection::Up);
    else if (input->getKeyDown(qb::Key::Down))
        hold(qb::SwipeDirection::Down);
    else if (input->getKeyDown(qb::Key::Left))
        hold(qb::SwipeDirection::Left);
    else if (input->getKeyDown(qb::Key::Right))
        hold(qb::SwipeDirection::Right);
}

// ---- moves and the roll

// An obstacle on the next cell (a kettle, a closed door) keeps the hero where it is: its rolls
// are scripted, so nothing else would stop it passing through.
bool Quibbo::blockedTowards(glm::vec3 direction) const {
    auto* world = engine().findSystem<qb::PhysicsWorld>();
    if (!world) return false;
    const auto hit = world->raycast(transform().position(), direction, kBlockingReach,
                                    qb::QueryTriggers::Ignore);
    return hit && hit->collider->compareTag("Obstacle");
}

void Quibbo::moveUp() {
    if (transform().position().x >= -tableLimits.x && !blockedTowards({-1.f, 0.f, 0.f}))
        startRoutine(Roll(leftRotationPoint));
}

void Quibbo::moveDown() {
    if (transform().position().x <= tableLimits.x && !blockedTowards({1.f, 0.f, 0.f}))
        startRoutine(Roll(rightRotationPoint));
}

void Quibbo::moveRight() {
    if (transform().position().z <= tableLimits.y && !blockedTowards({0.f, 0.f, 1.f}))
        startRoutine(Roll(forwardRotationPoint));
}

void Quibbo::moveLeft() {
    if (transform().position().z >= -tableLimits.y && !blockedTowards({0.f, 0.f, -1.f}))
        startRoutine(Roll(backRotationPoint));
}

qb::Routine Quibbo::Roll(glm::vec3 rotationPoint) {
    rolling = true;
    play(moveSound);
    const glm::vec3 from = transform().position();
    const glm::vec3 pivot = from + rotationPoint;
    // Up x (-h, -h, 0) is +z: with the ordinary quaternion rule +90 degrees about +z
    // carries the centre over the -x edge, so each pivot rolls the hero towards itself.
    const glm::vec3 cross = glm::cross(glm::vec3(0.f, 1.f, 0.f), rotationPoint);
    const float length = glm::length(cross);
    const bool hasAxis = length > 1e-5f;
    const glm::vec3 axis = hasAxis ? cross / length : glm::vec3(0.f);
    const glm::quat turned = glm::angleAxis(glm::radians(90.f), axis) * transform().rotation();
    float remaining = 90.f;
    while (remaining > 0.f) {
        const float step = std::min(remaining, engine().time().deltaTime * speed);
        if (hasAxis) transform().rotateAround(pivot, axis, step);
        remaining -= step;
        co_await qb::nextFrame();
    }
    if (hasAxis) {
        // The steps' rounding would add up over a level and walk the hero off its cell and
        // past its support. A quarter turn about an axis a takes d to (a.d)a + a x d, exactly
        // for the table's axes.
        const glm::vec3 d = from - pivot;
        transform().setPosition(pivot + glm::dot(axis, d) * axis + glm::cross(axis, d));
        transform().setRotation(glm::normalize(turned));
    }
    rolling = false;
}

// ---- contacts

void Quibbo::onTriggerEnter(qb::Collider& other) {
    if (other.compareTag("Mixer")) {
        play(mixerHitSound);
        const Enemy* hazard = other.getComponent<Enemy>();
        if (GameManager::Instance)
            GameManager::Instance->viewYouLosePanel(hazard ? hazard->cause : DeathCause::Whisk);
        qb::log::info("2");
    } else if (other.compareTag("Spatula")) {
        play(damageHitSound);
    } else if (other.compareTag("Quibbly Cake")) {
        qb::log::info("Trigger");
        if (!GameManager::Instance) return;
        if (GameManager::Instance->currentlevelCollectedStars >= 2) {
            qb::log::info("Win");
            if (cake) cake->ShowNextLevelPanel();
        } else {
            GameManager::Instance->viewYouLosePanel(DeathCause::TooFewStars);
            qb::log::info("3");
        }
    }
}

}  // namespace quibbo
