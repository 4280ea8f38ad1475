#pragma once
// Body2D: the Box2D body of one object: a fixture set per 2D collider on it, and the type,
// gravity scale and mass of its Rigidbody2D (static without one). Fixtures are built lazily and
// rebuilt when a collider's shape changes; between steps the body follows its transform.

#include <vector>

#include <box2d/b2_body.h>
#include <box2d/b2_fixture.h>
#include <box2d/b2_world.h>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/physics/collider_2d.h"
#include "engine/physics/rigidbody_2d.h"

namespace qb {
class GameObject;
}

namespace qb::physics {

class Body2D {
  public:
    Body2D(b2World& world, GameObject& object);
    ~Body2D();  // the Box2D body goes, with its fixtures
    Body2D(const Body2D&) = delete;
    Body2D& operator=(const Body2D&) = delete;

    GameObject& object() const { return *object_; }
    bool empty() const { return !rigidbody_ && parts_.empty(); }

    void attach(Collider2D& collider);
    void detach(Collider2D& collider);
    void attach(Rigidbody2D& rigidbody);
    void detach(Rigidbody2D& rigidbody);  // the Rigidbody2D keeps its velocities

    // Before a step: fixtures, body settings and pose from the components and the transform.
    void update();
    // After a step: a moving body's pose goes to the transform.
    void writeBack();

    // Velocities, for the attached Rigidbody2D.
    glm::vec2 velocity() const;
    void setVelocity(const glm::vec2& v);
    float angularVelocity() const;  // degrees per second
    void setAngularVelocity(float degreesPerSecond);

  private:
    struct Part {
        Collider2D* collider;
        std::vector<b2Fixture*> fixtures;
        ColliderShape2D shape;
        bool trigger = false;
        bool built = false;
    };
    struct Settings {
        b2BodyType type = b2_staticBody;
        float gravityScale = 1.f;
        float mass = 0.f;
        bool operator==(const Settings&) const = default;
    };
    void build(Part& part, const ColliderShape2D& shape);
    void clear(Part& part);
    Settings settingsNow() const;
    void applyMass();

    b2World* world_;
    GameObject* object_;
    b2Body* body_;
    Rigidbody2D* rigidbody_ = nullptr;
    std::vector<Part> parts_;
    Settings applied_;
    bool massStale_ = false;
    bool velocitiesPending_ = false;  // the Rigidbody2D's kept velocities await a moving body
    glm::vec3 syncedPosition_{0.f};
    glm::quat syncedRotation_{1.f, 0.f, 0.f, 0.f};
};

}  // namespace qb::physics
