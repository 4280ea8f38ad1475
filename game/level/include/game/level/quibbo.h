#pragma once
// Quibbo: the level hero. Each swipe (threshold SWIPE__THRESHOLD px) or arrow key tips it a
// quarter turn over one bottom edge of its cell, one cell across the table. A swipe or key made
// while the hero cannot roll (a roll runs, a throw has it in the air, a roll has left it over no
// table: HeroFall) is kept, the last one only, and played when it can roll again, unless it is
// older than qb::SwipeReader::kMaxHeldAge by then; the rest of the flick that started a roll is
// not a new swipe. Input is ignored, and a kept swipe dropped, while the HUD's pauseFlag is set,
// once the cake has been reached and while the hero is hidden (dead); a touch beginning
// meanwhile still marks where its swipe starts. Its trigger contacts decide deaths ("Mixer"),
// hurts ("Spatula") and the cake ("Quibbly Cake": a win with two stars or more).
//
// Directions (world, left-handed, y up): "up" rolls towards -x, "down" towards +x, "right"
// towards +z, "left" towards -z; each only while the hero is within tableLimits (+-5) on that
// axis.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/input/swipe.h"
#include "engine/render/mesh.h"

namespace quibbo {

class Cake;
class ScoreLevelUIManager;

class Quibbo : public qb::Behaviour<Quibbo> {
  public:
    float speed = 400.f;  // roll speed, degrees per second of game time
    // Taken before the first frame from the objects named "QuibblyMove-FX", "Death-FX" and
    // "Damage-FX" when they exist.
    qb::Ref<qb::AudioSource> moveSound;       // every roll
    qb::Ref<qb::AudioSource> damageHitSound;  // a spatula
    qb::Ref<qb::AudioSource> mixerHitSound;   // a mixer
    // Pivot offsets from the hero's position, set before the first frame: the bottom edges of
    // the one-unit cell it stands on (h = 0.5), forward (0, -h, +h), back (0, -h, -h), left
    // (-h, -h, 0), right (+h, -h, 0). Not the mesh's edges: its face stands out of the body.
    glm::vec3 forwardRotationPoint{0.f};
    glm::vec3 backRotationPoint{0.f};
    glm::vec3 leftRotationPoint{0.f};
    glm::vec3 rightRotationPoint{0.f};
    // World bounds of the first mesh renderer on the hero or below it, before the first frame;
    // a landing after a throw stands the hero on its half height.
    qb::Bounds bounds;
    bool rolling = false;
    // The swipe reader's points (qb::SwipeReader::read): the latest touch position and where the
    // current swipe started, pixels.
    glm::vec2 fingerDown{0.f};
    glm::vec2 fingerUp{0.f};
    bool detectSwipeOnlyAfterRelease = false;  // set: moving touches are ignored (keys only)
    float SWIPE__THRESHOLD = 30.f;             // pixels
    qb::Ref<ScoreLevelUIManager> scoreLevelUIManager;  // on "Levels_Canvas", at start
    qb::Ref<Cake> cake;                                // any cake of the scene, at start
    // A roll starts only from within these distances of the table's centre at the world
    // origin (x, z); the hero may end one body width beyond. A smaller table sets its own.
    glm::vec2 tableLimits{5.f, 5.f};

    // One roll each when within the table limits and nothing tagged "Obstacle" stands on the
    // next cell;
    // they do not look at `rolling`.
    void moveUp();
    void moveDown();
    void moveRight();
    void moveLeft();
    // Arrow keys pressed this frame, tested up, down, left, right; the first one counts as a
    // swipe that way (a touch's swipe in the same frame wins over it).
    void debugCTRL();
    // Exactly 90 degrees about the bottom edge at `rotationPoint`, advanced once per frame by
    // frame time x speed; it ends in the exact pose of a quarter turn from where it began (for
    // the four pivots: one cell on, at the same height), however the frames fell.
    qb::Routine Roll(glm::vec3 rotationPoint);
    // The roll for a swipe's direction (None does nothing), at once.
    void move(qb::SwipeDirection swipe);
    // A swipe read by another component (the tutorial's reader): rolls at once when the hero
    // can, else is kept as the hero's own swipes are.
    void takeSwipe(qb::SwipeDirection swipe);

    void start() override;
    void update() override;
    void onDisable() override;
    void onTriggerEnter(qb::Collider& other) override;

  private:
    // The HUD's pauseFlag, or the cake already reached in this attempt.
    bool inputLocked() const;
    bool readyToRoll() const;
    void hold(qb::SwipeDirection swipe);
    // The kept swipe, when the hero is `ready` to roll; dropped when input is locked.
    void playHeldSwipe(bool ready);
    bool blockedTowards(glm::vec3 direction) const;

    qb::SwipeReader swipes_;
};

}  // namespace quibbo
