// The level built from the engine's objects and components, run by its frame loop.
#include <chrono>
#include <memory>

#include "engine/core/engine.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "level_layout.h"
#include "level_runs.h"

namespace level {

namespace {

// Tips its object over one bottom edge after another, 6 degrees a frame, along the snake.
// The roll is scripted: the body's own velocities are cleared every frame.
class Roller : public qb::Behaviour<Roller> {
  public:
    explicit Roller(const Size& size) : path_(size) {}
    void update() override {
        // Takes one step of the path per update and writes it over whatever pose physics left on
        // the object.
        const HeroPath::Pose pose = path_.next();
        transform().setPosition(pose.position);
        transform().setRotation(pose.rotation);
        // Used without a check, so the object must carry a Rigidbody too.
        auto* rb = getComponent<qb::Rigidbody>();
        rb->setVelocity(glm::vec3(0.f));
        rb->setAngularVelocity(glm::vec3(0.f));
    }

  private:
    HeroPath path_;
};

// Counts the hero's entries.
class EntryCounter : public qb::Behaviour<EntryCounter> {
  public:
    int entries = 0;
    void onTriggerEnter(qb::Collider& other) override {
        // runOnEngine gives this tag to the hero alone, so a mover sliding through a trigger adds
        // nothing.
        if (other.compareTag("Player")) ++entries;
    }
};

// Slides across its row.
class Mover : public qb::Behaviour<Mover> {
  public:
    int index = 0;
    // The counter goes up after use, so the first update writes frame 0, as the first pass of the
    // Bullet loop does.
    void update() override { transform().setPosition(moverPosition(index, frame_++)); }

  private:
    int frame_ = 0;
};

// Builds the object shared by tiles, triggers, movers and the hero: a transform and a box
// collider. Without a Rigidbody added by the caller it stays as it is.
qb::GameObject& boxObject(qb::Engine& engine, const char* name, glm::vec3 at, glm::vec3 halfExtents,
                          bool trigger = false) {
    qb::GameObject& o = engine.createObject(name);
    o.transform().setPosition(at);
    auto& box = o.addComponent<qb::BoxCollider>();
    // The collider takes full side lengths and the level's constants are half of them: 0.5 becomes
    // 1.
    box.size = 2.f * halfExtents;
    box.isTrigger = trigger;
    return o;
}

}  // namespace

RunResult runOnEngine(const Size& size, int frames) {
    qb::Engine engine;
    // Equal to the time passed to frame() below, so that physics makes one step per frame, like
    // the Bullet run.
    engine.time().fixedDeltaTime = kFrameSeconds;
    engine.addSystem(std::make_unique<qb::PhysicsWorld>()).setGravity({0.f, kGravity, 0.f});

    for (int i = 0; i < size.tiles(); ++i)
        boxObject(engine, "Tile", tilePosition(size, i), kTileHalfExtents);
    // Points into components the engine owns, so the counts must be read while the engine is
    // alive.
    std::vector<EntryCounter*> counters;
    for (int k = 0; k < size.triggers; ++k)
        counters.push_back(
            &boxObject(engine, "Trigger", triggerPosition(size, k), kTriggerHalfExtents, true)
                 .addComponent<EntryCounter>());
    for (int j = 0; j < kMovers; ++j) {
        qb::GameObject& mover = boxObject(engine, "Mover", moverPosition(j, 0), kMoverHalfExtents);
        // Kinematic, so the Mover's positions decide where it goes, not gravity or contacts.
        mover.addComponent<qb::Rigidbody>().isKinematic = true;
        mover.addComponent<Mover>().index = j;
    }
    qb::GameObject& hero = boxObject(engine, "Hero", heroStart(size), kHeroHalfExtents);
    hero.setTag("Player");
    // The body comes before the Roller, whose update looks it up.
    hero.addComponent<qb::Rigidbody>().mass = kHeroMass;
    hero.addComponent<Roller>(size);

    // The clock covers the frames alone: the level is already built, and the entries are added up
    // after it stops.
    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) engine.frame(kFrameSeconds);
    const auto stop = std::chrono::steady_clock::now();

    RunResult result;
    for (const EntryCounter* c : counters) result.entries += c->entries;
    result.loopMicros = std::chrono::duration_cast<std::chrono::microseconds>(stop - start).count();
    return result;
}

}  // namespace level
