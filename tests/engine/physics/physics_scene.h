#pragma once
// A small 3D physics scene for tests: an engine that runs one physics step per frame, its
// PhysicsWorld, quick ways to make boxes, and a component that records every contact hook.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "support/test_engine.h"

namespace qb::test {

// Records "<Hook> <other object's name>/<other's tag>" for each hook it receives.
class ContactLog : public Behaviour<ContactLog> {
  public:
    std::vector<std::string> events;
    // Runs after each hook is recorded: lets a test act from inside a callback.
    std::function<void(std::string_view hook, Collider& other)> reaction;

    void onTriggerEnter(Collider& c) override { record("TriggerEnter", c); }
    void onTriggerStay(Collider& c) override { record("TriggerStay", c); }
    void onTriggerExit(Collider& c) override { record("TriggerExit", c); }
    void onCollisionEnter(Collider& c) override { record("CollisionEnter", c); }
    void onCollisionExit(Collider& c) override { record("CollisionExit", c); }

    int count(std::string_view hook) const {
        int n = 0;
        for (const std::string& e : events) n += e.starts_with(std::string(hook) + " ");
        return n;
    }
    // The events other than stays, which fill every step.
    std::vector<std::string> changes() const {
        std::vector<std::string> found;
        for (const std::string& e : events)
            if (!e.starts_with("TriggerStay")) found.push_back(e);
        return found;
    }

  private:
    void record(std::string_view hook, Collider& other) {
        events.push_back(std::string(hook) + " " + other.name() + "/" + other.tag());
        if (reaction) reaction(hook, other);
    }
};

class PhysicsScene : public ::testing::Test {
  protected:
    static constexpr float kStep = 0.02f;

    // A static box; `size` is the full edge lengths.
    GameObject& box(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1.f),
                    bool trigger = false) {
        GameObject& o = engine.createObject(std::move(name));
        o.transform().setPosition(position);
        auto& c = o.addComponent<BoxCollider>();
        c.size = size;
        c.isTrigger = trigger;
        return o;
    }
    // A box with a Rigidbody (dynamic unless made kinematic).
    GameObject& body(std::string name, glm::vec3 position, glm::vec3 size = glm::vec3(1.f),
                     bool kinematic = false) {
        GameObject& o = box(std::move(name), position, size);
        o.addComponent<Rigidbody>().isKinematic = kinematic;
        return o;
    }
    // A 10 × 1 × 10 table whose top is at y = 0.
    GameObject& table() { return box("Table", {0.f, -0.5f, 0.f}, {10.f, 1.f, 10.f}); }

    TestEngine engine{kStep};
    PhysicsWorld& world = engine.addSystem(std::make_unique<PhysicsWorld>());
};

}  // namespace qb::test
