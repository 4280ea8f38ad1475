/*
 * Keeps an object's place relative to its parent and works out its place in the world on demand.
 * Every setter ends in changed(), which marks the world values of the whole subtree stale and
 * tells the watches there; refreshWorld() recomputes them when next asked, parents first. World
 * setters convert to local values through the parent, so only local values are ever stored as the
 * truth. Parent and child links, and the watch counts along them, must change together, as
 * setParent() and unlink() do.
 */
#include "engine/core/transform.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/euler_angles.hpp>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/log.h"

namespace qb {

namespace {
// Brings an angle into 0 up to 360: -30 gives 330, 725 gives 5, and -725 becomes -5 and then 355.
float wrapDegrees(float d) {
    // Within a turn either way, fmod would change nothing: most angles are.
    if (d > -360.f && d < 0.f)
        d += 360.f;
    else if (!(d >= 0.f && d < 360.f))
        d = std::fmod(d, 360.f);
    if (d < 0.f) d += 360.f;
    // Angles a hair below 360 read as 0, as a person would expect.
    return d > 359.9999f ? 0.f : d;
}
}  // namespace

glm::quat quatFromEuler(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    // The rightmost turn applies first: z, then x, then y. eulerFromQuat() takes the angles apart
    // in the same order, so the two must change together.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}

glm::vec3 eulerFromQuat(const glm::quat& q) {
    float y, x, z;
    glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(q)), y, x, z);
    return {wrapDegrees(glm::degrees(x)), wrapDegrees(glm::degrees(y)),
            wrapDegrees(glm::degrees(z))};
}

void Transform::changed(TransformChange change) {
    markWorldStale();
    tellWatches(change);
}

void Transform::tellWatches(TransformChange change) {
    // watchesBelow_ counts the watches on this transform and on all its descendants, so a subtree
    // without any is skipped at once.
    if (watchesBelow_ == 0) return;
    for (TransformWatch* watch : watches_) watch->transformChanged(change);
    for (Transform* child : children_) child->tellWatches(change);
}

// Starts at this transform and climbs to the root, since each ancestor's count includes it.
void Transform::countWatches(int delta) {
    for (Transform* t = this; t; t = t->parent_) t->watchesBelow_ += delta;
}

void Transform::addWatch(TransformWatch& watch) {
    watches_.push_back(&watch);
    countWatches(1);
}

void Transform::removeWatch(TransformWatch& watch) {
    // A watch that is not registered here must leave the counts alone.
    if (std::erase(watches_, &watch) == 0) return;
    countWatches(-1);
}

void Transform::markWorldStale() {
    // A stale transform has only stale descendants, so the walk can stop here. refreshWorld()
    // keeps this true by refreshing the parent before it clears its own mark.
    if (worldStale_) return;
    worldStale_ = true;
    for (Transform* child : children_) child->markWorldStale();
}

void Transform::refreshWorld() const {
    if (!worldStale_) return;
    // Read from the right: scale, then turn, then move.
    const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) *
                            glm::mat4_cast(localRotation_) *
                            glm::scale(glm::mat4(1.f), localScale_);
    if (parent_) {
        parent_->refreshWorld();
        world_ = parent_->world_ * local;
        worldRotation_ = parent_->worldRotation_ * localRotation_;
        // The stretch the world matrix gives each of the object's own axes: a child turned a
        // quarter under a stretched parent takes the stretch of the axis it is turned onto.
        // The signs are the local ones multiplied along the way, so a mirror stays a mirror.
        const glm::vec3 signs = glm::sign(parent_->worldScale_ * localScale_);
        worldScale_ =
            signs * glm::vec3(glm::length(glm::vec3(world_[0])), glm::length(glm::vec3(world_[1])),
                              glm::length(glm::vec3(world_[2])));
    } else {
        world_ = local;
        worldRotation_ = localRotation_;
        worldScale_ = localScale_;
    }
    worldStale_ = false;
}

void Transform::setLocalPosition(const glm::vec3& p) {
    localPosition_ = p;
    changed();
}
void Transform::setLocalRotation(const glm::quat& q) {
    // Normalised on every set, so repeated turning does not let rounding build up in the length.
    localRotation_ = glm::normalize(q);
    changed();
}
void Transform::setLocalScale(const glm::vec3& s) {
    localScale_ = s;
    changed();
}
glm::vec3 Transform::localEulerAngles() const {
    return eulerFromQuat(localRotation_);
}
void Transform::setLocalEulerAngles(const glm::vec3& degrees) {
    setLocalRotation(quatFromEuler(degrees));
}

glm::mat4 Transform::localToWorld() const {
    refreshWorld();
    return world_;
}
glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

glm::vec3 Transform::position() const {
    // Needs only the parent's matrix, so the transform's own world values may stay stale.
    if (!parent_) return localPosition_;
    parent_->refreshWorld();
    return glm::vec3(parent_->world_ * glm::vec4(localPosition_, 1.f));
}
glm::quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    refreshWorld();
    return worldRotation_;
}
glm::vec3 Transform::lossyScale() const {
    if (!parent_) return localScale_;
    refreshWorld();
    return worldScale_;
}

void Transform::setPosition(const glm::vec3& p) {
    localPosition_ = parent_ ? glm::vec3(parent_->worldToLocal() * glm::vec4(p, 1.f)) : p;
    changed();
}
void Transform::setRotation(const glm::quat& q) {
    // Takes the parent's turn out of the wanted one: 120 degrees about y under a parent turned 90
    // leaves 30 locally.
    setLocalRotation(parent_ ? glm::inverse(parent_->rotation()) * q : q);
}
glm::vec3 Transform::eulerAngles() const {
    return eulerFromQuat(rotation());
}
void Transform::setEulerAngles(const glm::vec3& degrees) {
    setRotation(quatFromEuler(degrees));
}

glm::vec3 Transform::transformPoint(const glm::vec3& local) const {
    return glm::vec3(localToWorld() * glm::vec4(local, 1.f));
}
glm::vec3 Transform::inverseTransformPoint(const glm::vec3& world) const {
    return glm::vec3(worldToLocal() * glm::vec4(world, 1.f));
}
glm::vec3 Transform::transformDirection(const glm::vec3& local) const {
    return rotation() * local;
}
glm::vec3 Transform::forward() const {
    return rotation() * glm::vec3(0, 0, 1);
}
glm::vec3 Transform::right() const {
    return rotation() * glm::vec3(1, 0, 0);
}
glm::vec3 Transform::up() const {
    return rotation() * glm::vec3(0, 1, 0);
}

void Transform::rotateAround(const glm::vec3& point, const glm::vec3& axis, float degrees) {
    const glm::quat q = glm::angleAxis(glm::radians(degrees), glm::normalize(axis));
    // Turns the offset from the point, then the object itself by the same amount. About the
    // origin, 90 degrees around y carry (1, 0, 0) to (0, 0, -1).
    setPosition(point + q * (position() - point));
    setRotation(q * rotation());
}

void Transform::rotate(const glm::vec3& axis, float degrees) {
    // The new turn is multiplied on the left, so the axis is one of the world's and not the
    // object's own.
    setRotation(glm::angleAxis(glm::radians(degrees), glm::normalize(axis)) * rotation());
}

void Transform::lookAt(const glm::vec3& target, const glm::vec3& worldUp) {
    const glm::vec3 direction = target - position();
    // Closer than a millionth of a unit there is no direction to normalise, so the rotation stays
    // as it is.
    if (glm::dot(direction, direction) < 1e-12f) return;
    setRotation(glm::quatLookAtLH(glm::normalize(direction), worldUp));
}

// Cuts the links both upward and downward. The local values stay, so the children become roots
// whose local place is now their world place.
void Transform::unlink() {
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        // The ancestors lose the whole subtree's count, and this must happen while parent_ still
        // leads to them.
        parent_->countWatches(-watchesBelow_);
        parent_ = nullptr;
    }
    for (Transform* child : children_) {
        child->parent_ = nullptr;
        // Each child takes its own watches along; in the end only this transform's own remain in
        // the count.
        watchesBelow_ -= child->watchesBelow_;
        child->changed(TransformChange::Parent);
    }
    children_.clear();
    changed(TransformChange::Parent);
}

bool Transform::isChildOf(const Transform& ancestor) const {
    // Starts at the transform itself, so it counts as its own child; setParent() relies on that to
    // refuse a transform as its own parent.
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::setParent(Transform* parent, bool keepWorld) {
    if (parent == parent_) return;
    if (parent && parent->isChildOf(*this)) {
        log::error("Cannot parent '" + owner_->name() + "' under its own descendant '" +
                   parent->owner_->name() + "'");
        return;
    }
    // Read before the links change, as afterwards these would give the pose under the new parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    if (parent_) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->countWatches(-watchesBelow_);
    }
    parent_ = parent;
    if (parent_) {
        parent_->children_.push_back(this);
        // The subtree's watches now count for the new ancestors, so changes further up reach them.
        parent_->countWatches(watchesBelow_);
    }
    changed(TransformChange::Parent);
    if (keepWorld) {
        setPosition(worldPosition);
        setRotation(worldRotation);
        // The local scale is the world scale over the parent's, axis by axis: 2 under a parent of
        // 4 becomes 0.5.
        const glm::vec3 parentScale = parent_ ? parent_->lossyScale() : glm::vec3(1.f);
        setLocalScale(worldScale / parentScale);
    }
    // Told last, when the links and the pose are settled.
    owner_->onReparented();
}

Transform* Transform::find(std::string_view path) const {
    const auto slash = path.find('/');
    const std::string_view head = path.substr(0, slash);
    for (Transform* child : children_) {
        if (child->owner_->name() != head) continue;
        if (slash == std::string_view::npos) return child;
        // When the rest of the path is not found here, the search goes on to the next child of the
        // same name, so one with a shared name does not hide another.
        if (Transform* found = child->find(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

int Transform::siblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    return static_cast<int>(std::find(siblings.begin(), siblings.end(), this) - siblings.begin());
}

void Transform::setSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    // The index counts places after the removal: moving A in A, B, C to 2 gives B, C, A. Values
    // out of range go to the nearest end.
    index = std::clamp(index, 0, static_cast<int>(siblings.size()));
    siblings.insert(siblings.begin() + index, this);
}

void Transform::setAsLastSibling() {
    setSiblingIndex(parent_ ? parent_->childCount() : 0);
}

}  // namespace qb
