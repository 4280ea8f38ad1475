// The same level straight on Bullet: the baseline for the engine's frame.
#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include <btBulletDynamicsCommon.h>
#include <glm/gtc/quaternion.hpp>

#include "level_layout.h"
#include "level_runs.h"

namespace level {

namespace {

btVector3 bt(const glm::vec3& v) {
    return {v.x, v.y, v.z};
}

// Pools sized as the engine's world sizes them, so that both sides allocate alike.
btDefaultCollisionConstructionInfo poolSizes() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 512;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

// Member order matters: the world points to the four members above it and the bodies point to the
// shapes, so destruction in reverse order frees each user before what it uses. The destructor
// takes the bodies out of the world first, while all of them are still alive.
struct World {
    btDefaultCollisionConfiguration configuration{poolSizes()};
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    std::vector<std::unique_ptr<btCollisionShape>> shapes;
    std::vector<std::unique_ptr<btRigidBody>> bodies;

    World() {
        world.setGravity({0.f, kGravity, 0.f});
        // Bullet then refreshes the bounds of active bodies only, not of every tile in each step.
        world.setForceUpdateAllAabbs(false);  // static boxes never move
    }
    ~World() {
        for (auto& b : bodies) world.removeRigidBody(b.get());
    }
    // Adds a box that the World owns. With mass 0 it is static, and its inertia stays zero. The
    // reference stays valid as more boxes are added, because the vector holds pointers and not the
    // bodies themselves.
    btRigidBody& box(glm::vec3 at, glm::vec3 halfExtents, float mass = 0.f, int flags = 0) {
        shapes.push_back(std::make_unique<btBoxShape>(bt(halfExtents)));
        btVector3 inertia(0.f, 0.f, 0.f);
        if (mass > 0.f) shapes.back()->calculateLocalInertia(mass, inertia);
        btRigidBody::btRigidBodyConstructionInfo info(mass, nullptr, shapes.back().get(), inertia);
        info.m_startWorldTransform.setIdentity();
        info.m_startWorldTransform.setOrigin(bt(at));
        bodies.push_back(std::make_unique<btRigidBody>(info));
        btRigidBody& body = *bodies.back();
        // Set before the body joins the world, which picks its collision group from these flags.
        // The OR keeps the static flag that a zero mass has set.
        body.setCollisionFlags(body.getCollisionFlags() | flags);
        world.addRigidBody(&body);
        // Must follow addRigidBody, which puts a body with the static flag to sleep, and a
        // zero-mass mover has that flag. Asleep, a mover's bounds would not follow it; the hero
        // must not doze off either.
        if (mass > 0.f || (flags & btCollisionObject::CF_KINEMATIC_OBJECT))
            body.forceActivationState(DISABLE_DEACTIVATION);
        return body;
    }
};

// Places the hero where its path says.
void place(btRigidBody& body, const HeroPath::Pose& at) {
    // Bullet's quaternion takes w last.
    const btTransform pose(btQuaternion(at.rotation.x, at.rotation.y, at.rotation.z, at.rotation.w),
                           bt(at.position));
    body.setWorldTransform(pose);
    // Bullet keeps a second transform for interpolation; without this it would stay at the pose
    // the step reached.
    body.setInterpolationWorldTransform(pose);
}

}  // namespace

// The floor as one static body of many boxes: what a table costs when Bullet meets it once.
void compoundTable(World& w, const Size& size) {
    // The first argument asks for a bounding tree over the children, so that a small body is
    // tested against nearby tiles, not all of them.
    auto table = std::make_unique<btCompoundShape>(true, size.tiles());
    // One box shape serves every tile; only the child transforms differ.
    w.shapes.push_back(std::make_unique<btBoxShape>(bt(kTileHalfExtents)));
    for (int i = 0; i < size.tiles(); ++i) {
        btTransform at;
        at.setIdentity();
        at.setOrigin(bt(tilePosition(size, i)));
        table->addChildShape(at, w.shapes.back().get());
    }
    btRigidBody::btRigidBodyConstructionInfo info(0.f, nullptr, table.get());
    info.m_startWorldTransform.setIdentity();
    // Moved in only after the loop, which relies on shapes.back() being the tile's box. The
    // pointer held in info is unaffected by the move.
    w.shapes.push_back(std::move(table));
    w.bodies.push_back(std::make_unique<btRigidBody>(info));
    w.world.addRigidBody(w.bodies.back().get());
}

// Each frame steps the world, counts the hero's new trigger overlaps, then writes the poses of
// hero and movers for the next step. The first step therefore runs on the starting poses.
RunResult runOnBullet(const Size& size, int frames, Table table) {
    World w;
    if (table == Table::Compound)
        compoundTable(w, size);
    else
        for (int i = 0; i < size.tiles(); ++i) w.box(tilePosition(size, i), kTileHalfExtents);
    std::vector<const btCollisionObject*> triggers;
    for (int k = 0; k < size.triggers; ++k)
        triggers.push_back(&w.box(triggerPosition(size, k), kTriggerHalfExtents, 0.f,
                                  btCollisionObject::CF_NO_CONTACT_RESPONSE));
    std::vector<btRigidBody*> movers;
    for (int j = 0; j < kMovers; ++j)
        movers.push_back(&w.box(moverPosition(j, 0), kMoverHalfExtents, 0.f,
                                btCollisionObject::CF_KINEMATIC_OBJECT));
    btRigidBody& hero = w.box(heroStart(size), kHeroHalfExtents, kHeroMass);

    RunResult result;
    std::vector<const btCollisionObject*> inside, insideNow;
    HeroPath path(size);

    const auto start = std::chrono::steady_clock::now();
    for (int f = 0; f < frames; ++f) {
        // With the fixed step equal to the frame time, each call makes one physics step and
        // interpolates nothing.
        w.world.stepSimulation(kFrameSeconds, 1, kFrameSeconds);

        // The hero's trigger entries: real overlap, and the trigger's manifold emptied.
        insideNow.clear();
        for (int i = 0; i < w.dispatcher.getNumManifolds(); ++i) {
            btPersistentManifold& m = *w.dispatcher.getManifoldByIndexInternal(i);
            // The hero may be either body of the pair; null means that it is neither.
            const btCollisionObject* other = m.getBody0() == &hero   ? m.getBody1()
                                             : m.getBody1() == &hero ? m.getBody0()
                                                                     : nullptr;
            if (!other || !(other->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE))
                continue;
            bool overlaps = false;
            // Bullet also keeps points for boxes that are close but not touching, with a distance
            // of zero or more; only a negative one is an overlap.
            for (int c = 0; c < m.getNumContacts(); ++c)
                if (m.getContactPoint(c).getDistance() < 0.f) overlaps = true;
            // Drops the cached points, so that the next frame judges overlap by fresh contacts.
            m.clearManifold();
            if (overlaps) insideNow.push_back(other);
        }
        // An entry is a trigger absent from the previous frame's list: staying inside for five
        // frames counts once, leaving and coming back counts again.
        for (const btCollisionObject* t : insideNow)
            if (std::find(inside.begin(), inside.end(), t) == inside.end()) ++result.entries;
        // This frame's list becomes the one to compare with; the old one is cleared at the top of
        // the loop and its memory reused.
        std::swap(inside, insideNow);

        // The roll, as the engine's Roller does it.
        place(hero, path.next());
        // The path alone moves the hero. Left in place, gravity would add about 0.16 (9.8 / 60) of
        // downward speed every step, and pushes from contacts would add up too.
        hero.setLinearVelocity({0.f, 0.f, 0.f});
        hero.setAngularVelocity({0.f, 0.f, 0.f});

        for (int j = 0; j < kMovers; ++j) {
            btTransform pose = movers[j]->getWorldTransform();
            // Only the origin changes; the rotation is kept.
            pose.setOrigin(bt(moverPosition(j, f)));
            movers[j]->setWorldTransform(pose);
        }
    }
    // Taken before the return destroys the World, so teardown is not timed.
    const auto stop = std::chrono::steady_clock::now();
    (void)triggers;
    result.loopMicros = std::chrono::duration_cast<std::chrono::microseconds>(stop - start).count();
    return result;
}

}  // namespace level
