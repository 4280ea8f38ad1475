#pragma once
// Transform: an object's place in the hierarchy and in the world. Rotations are unit
// quaternions; Euler angles are in degrees, applied in the order z, then x, then y (the usual
// game-engine order), and the world is left-handed with y up (see DESIGN.md).

#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/transform_watch.h"

namespace qb {

class GameObject;

class Transform {
  public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }

    // Local, relative to the parent.
    const glm::vec3& localPosition() const { return localPosition_; }
    const glm::quat& localRotation() const { return localRotation_; }
    const glm::vec3& localScale() const { return localScale_; }
    void setLocalPosition(const glm::vec3& p);
    void setLocalRotation(const glm::quat& q);
    void setLocalScale(const glm::vec3& s);
    glm::vec3 localEulerAngles() const;
    void setLocalEulerAngles(const glm::vec3& degrees);

    // World space.
    glm::vec3 position() const;
    glm::quat rotation() const;
    // The world stretch of each of the object's own axes (the lengths of the world matrix's
    // columns), signed as the local scales multiplied along the way.
    glm::vec3 lossyScale() const;
    void setPosition(const glm::vec3& p);
    void setRotation(const glm::quat& q);
    glm::vec3 eulerAngles() const;
    void setEulerAngles(const glm::vec3& degrees);
    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    glm::vec3 transformPoint(const glm::vec3& local) const;
    glm::vec3 inverseTransformPoint(const glm::vec3& world) const;
    glm::vec3 transformDirection(const glm::vec3& local) const;
    glm::vec3 forward() const;  // +z of this object in world space
    glm::vec3 right() const;    // +x
    glm::vec3 up() const;       // +y

    void translate(const glm::vec3& worldDelta) { setPosition(position() + worldDelta); }
    // Turns the object by `degrees` about the world axis through the world point.
    void rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees);
    // Turns the object by `degrees` about an axis in world space through its own position.
    void rotate(const glm::vec3& axis, float degrees);
    void lookAt(const glm::vec3& target, const glm::vec3& worldUp = {0, 1, 0});

    // Hierarchy. Reparenting keeps the world pose unless keepWorld is false.
    Transform* parent() const { return parent_; }
    void setParent(Transform* parent, bool keepWorld = true);
    const std::vector<Transform*>& children() const { return children_; }
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* child(int index) const { return children_.at(index); }
    Transform* find(std::string_view childName) const;  // direct children; "a/b" walks down
    int siblingIndex() const;
    void setSiblingIndex(int index);
    void setAsLastSibling();
    void setAsFirstSibling() { setSiblingIndex(0); }
    bool isChildOf(const Transform& ancestor) const;

    // A watch hears of every change to this transform or one above it until it is removed;
    // it must be removed before the transform goes. A change reaches only the subtrees that
    // hold a watch.
    void addWatch(TransformWatch& watch);
    void removeWatch(TransformWatch& watch);

  private:
    friend class GameObject;
    friend class Engine;
    void unlink();  // only as the object is freed: no lifecycle, no pose keeping
    // The world pose is worked out when asked and kept until this transform or one above it
    // changes. A stale transform's whole subtree is stale too (refreshing a transform refreshes
    // the ones above it first), so marking stops at the first stale one.
    // Marks the subtree stale and tells its watches.
    void changed(TransformChange change = TransformChange::Pose);
    void markWorldStale();
    void tellWatches(TransformChange change);
    void countWatches(int delta);  // on this transform and every one above it
    void refreshWorld() const;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    std::vector<TransformWatch*> watches_;
    int watchesBelow_ = 0;  // on this transform and its subtree
    glm::vec3 localPosition_{0.f};
    glm::quat localRotation_{1.f, 0.f, 0.f, 0.f};
    glm::vec3 localScale_{1.f};
    mutable bool worldStale_ = true;
    mutable glm::mat4 world_{1.f};
    mutable glm::quat worldRotation_{1.f, 0.f, 0.f, 0.f};
    mutable glm::vec3 worldScale_{1.f};
};

// Euler angles (degrees, z then x then y) to a quaternion and back.
glm::quat quatFromEuler(const glm::vec3& degrees);
glm::vec3 eulerFromQuat(const glm::quat& q);

}  // namespace qb
