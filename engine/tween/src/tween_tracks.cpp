#include "tween_tracks.h"

namespace qb::detail {

void RotationTrack::begin() {
    const Transform& t = target_->transform();
    start_ = world_ ? t.rotation() : t.localRotation();
}

void RotationTrack::apply(float eased, float /*progress*/) {
    put(glm::slerp(start_, end_, eased));  // glm's slerp takes the shorter arc
}

void RotationTrack::put(const glm::quat& q) {
    Transform& t = target_->transform();
    if (world_)
        t.setRotation(q);
    else
        t.setLocalRotation(q);
}

void JumpTrack::begin() {
    start_ = target_->transform().position();
}

void JumpTrack::apply(float eased, float progress) {
    // Each hop is a parabola over its share of the time: 0 at its ends, 1 half-way.
    const float hops = progress * static_cast<float>(jumps_);
    const float within = hops - std::floor(hops);
    glm::vec3 p = start_ + (end_ - start_) * eased;
    p.y += height_ * 4.f * within * (1.f - within);
    put(p);
}

void JumpTrack::put(const glm::vec3& p) {
    target_->transform().setPosition(snapping_ ? snapped(p) : p);
}

}  // namespace qb::detail
