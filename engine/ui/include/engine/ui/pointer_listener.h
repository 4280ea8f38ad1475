#pragma once
// PointerListener: touch notifications for a component. Derive a component from it as well as
// from Component (Button and Slider do) and override what you need:
//
//     class ClawCraneButton : public qb::Behaviour<ClawCraneButton>, public qb::PointerListener {
//         void onPointerDown(const qb::PointerEvent&) override { ... }
//     };
//
// A touch that begins on a touch target goes to the nearest object at or above the target
// that has an active, enabled PointerListener component; every such component on that object
// is told, in component order. That object keeps the touch until it ends:
//   onPointerDown   the touch began on it
//   onDrag          the touch moved (each frame it moved, wherever it is)
//   onPointerUp     the touch ended or was cancelled
//   onPointerClick  the touch ended over the same object (after onPointerUp)
// Calls come from UiSystem::beforeFrame, after input sampling and before start/update.

#include <glm/vec2.hpp>

namespace qb {

struct PointerEvent {
    int fingerId = 0;
    glm::vec2 position{0.f};       // screen pixels, origin bottom-left
    glm::vec2 pressPosition{0.f};  // where the touch began
    glm::vec2 delta{0.f};          // movement since the last frame, pixels
};

class PointerListener {
  public:
    virtual ~PointerListener() = default;
    virtual void onPointerDown(const PointerEvent& /*event*/) {}
    virtual void onDrag(const PointerEvent& /*event*/) {}
    virtual void onPointerUp(const PointerEvent& /*event*/) {}
    virtual void onPointerClick(const PointerEvent& /*event*/) {}
};

}  // namespace qb
