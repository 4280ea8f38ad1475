#pragma once
// Collider2D: a 2D shape in the object's x-y plane (CircleCollider2D, BoxCollider2D,
// EdgeCollider2D). It joins the 2D world while enabled and active; sizes and `offset` are in the
// object's local units and follow its scale. Field changes take effect at the next step.

#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/component.h"

namespace qb {

namespace physics {
class Body2D;
class Box2DScene;
}  // namespace physics

// A 2D collider's shape in world units (object scale applied), as the 2D world builds it.
struct ColliderShape2D {
    enum class Kind { Circle, Box, Edge };
    Kind kind = Kind::Box;
    glm::vec2 offset{0.f};
    glm::vec2 halfSize{0.5f};       // box
    float radius = 0.f;             // circle
    std::vector<glm::vec2> points;  // edge: an open chain, relative to the object
    bool operator==(const ColliderShape2D&) const = default;
};

class Collider2D : public Component {
  public:
    glm::vec2 offset{0.f};
    bool isTrigger = false;  // overlaps without blocking

    Collider2D() = default;
    // Copies the fields; the copy joins the world on its own when it wakes.
    Collider2D(const Collider2D& other);
    ~Collider2D() override;

    void onEnable() override;
    void onDisable() override;

  private:
    friend class physics::Body2D;
    friend class physics::Box2DScene;
    // The shape with the object's scale (x and y) applied.
    virtual ColliderShape2D shapeFor(const glm::vec2& scale) const = 0;
    physics::Body2D* body_ = nullptr;  // while in the world
};

}  // namespace qb
