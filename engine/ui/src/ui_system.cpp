// Touch routing and the UI system's lookups. Sections: settings, lookups, routing.
#include "engine/ui/ui_system.h"

#include <algorithm>
#include <sstream>

#include <glm/geometric.hpp>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "ui_walk.h"

namespace qb {

namespace {
using Hook = void (PointerListener::*)(const PointerEvent&);

// Tells every listening component of the receiver; each is looked up again before its call,
// since an earlier one may have disabled or destroyed it.
void notify(GameObject& receiver, Hook hook, const PointerEvent& event) {
    // The listeners are gathered before the first call, so no hook runs while the receiver's
    // component list is being iterated. A component that a hook adds is not told of this event.
    std::vector<Ref<Component>> listeners;
    for (const auto& c : receiver.components())
        if (dynamic_cast<PointerListener*>(c.get())) listeners.emplace_back(c.get());
    for (const Ref<Component>& ref : listeners) {
        Component* c = ref.get();
        if (c && c->isActiveAndEnabled()) (dynamic_cast<PointerListener*>(c)->*hook)(event);
    }
}

// Climbs from the target through its parents and stops at the first active, enabled Selectable, so
// a press on a button's label finds the button. A null target gives null.
Selectable* selectableAtOrAbove(GameObject* target) {
    for (Transform* t = target ? &target->transform() : nullptr; t; t = t->parent())
        for (Selectable* s : t->gameObject().getComponents<Selectable>())
            if (s->isActiveAndEnabled()) return s;
    return nullptr;
}
}  // namespace

// ---- settings

void UiSystem::setScreenSize(glm::vec2 pixels) {
    // Written as a negated "at least 1" so that NaN is refused along with zero and negative sizes.
    if (!(pixels.x >= 1.f && pixels.y >= 1.f)) {
        std::ostringstream line;
        line << "UI screen size " << pixels.x << "x" << pixels.y << " refused; keeping "
             << screenSize_.x << "x" << screenSize_.y;
        log::error(line.str());
        return;
    }
    screenSize_ = pixels;
    detail::rootCanvases(*engine_);  // places every canvas for the new size at once
}

void UiSystem::setSafeArea(SafeAreaInsets insets) {
    // A negative inset counts as none: -10 becomes 0, while 40 stays 40.
    insets = {std::max(insets.top, 0.f), std::max(insets.bottom, 0.f), std::max(insets.left, 0.f),
              std::max(insets.right, 0.f)};
    safeArea_ = insets;
    // Called for its effect, the refresh of each root canvas; the list it returns is not needed
    // here.
    detail::rootCanvases(*engine_);
}

// ---- lookups

GameObject* UiSystem::touchTargetAt(glm::vec2 screenPoint) const {
    Graphic* target = detail::topTouchTarget(*engine_, screenPoint);
    return target ? &target->gameObject() : nullptr;
}

float UiSystem::tapSlop() const {
    // Taking the shorter side keeps the slop the same when the screen turns: 1080x1920 and
    // 1920x1080 both measure from 1080.
    return kTapSlopShare * std::min(screenSize_.x, screenSize_.y);
}

// Reads the list that beforeFrame empties before routing and refills after it, so a pointer hook
// called during routing gets false here.
bool UiSystem::isPressed(const GameObject& receiver) const {
    return std::find(pressedOver_.begin(), pressedOver_.end(), receiver.handle()) !=
           pressedOver_.end();
}

RectTransform* UiSystem::findElement(std::string_view name) const {
    RectTransform* found = nullptr;
    for (Canvas* canvas : detail::rootCanvases(*engine_)) {
        detail::walkCanvas(*canvas, [&](const detail::UiNode& node) {
            // The walk has no early exit, so the test on found keeps the first match in draw
            // order; the loop outside then skips the remaining canvases.
            if (!found && node.rect && node.object->name() == name) found = node.rect;
        });
        if (found) break;
    }
    return found;
}

std::vector<Canvas*> UiSystem::canvases() const {
    return detail::rootCanvases(*engine_);
}

glm::vec3 UiSystem::worldToScreen(const Camera& camera, const glm::vec3& world) const {
    return camera.worldToScreenPoint(world, screenSize_);
}

// ---- routing

UiSystem::Press* UiSystem::findPress(int fingerId) {
    // The pointer leads into presses_, so adding or erasing a press may leave it dangling; use it
    // before either happens.
    auto it = std::find_if(presses_.begin(), presses_.end(),
                           [fingerId](const Press& p) { return p.fingerId == fingerId; });
    return it == presses_.end() ? nullptr : &*it;
}

GameObject* UiSystem::receiverAt(glm::vec2 screenPoint) const {
    // The graphic hit is often a child of what listens, so the hit is resolved to the nearest
    // listening object at or above it.
    return detail::pointerReceiverOf(touchTargetAt(screenPoint));
}

// Works in a fixed order: canvases refreshed, stale presses dropped, touches routed, pressedOver_
// rebuilt, then keys.
void UiSystem::beforeFrame(Engine& engine) {
    detail::rootCanvases(engine);  // a resize or a changed canvas setting takes effect
    pressedOver_.clear();
    const Input* input = engine.findSystem<Input>();
    if (!input) {
        presses_.clear();
        return;
    }
    // A copy: listeners may feed the input while we walk it.
    const std::vector<Touch> touches = input->touches();
    // A press whose finger is no longer reported is forgotten silently: its receiver gets neither
    // an up nor a click.
    std::erase_if(presses_, [&](const Press& p) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == p.fingerId; });
    });
    for (const Touch& touch : touches) {
        switch (touch.phase) {
            case TouchPhase::Began:
                begin(touch);
                break;
            case TouchPhase::Moved:
                drag(touch);
                break;
            case TouchPhase::Ended:
                end(touch, true);
                break;
            case TouchPhase::Cancelled:
                end(touch, false);
                break;
            case TouchPhase::Stationary:
                break;
        }
    }
    // A second pass, so it sees the interface as the hooks left it. A touch that ended above has
    // no press any more and does not count.
    for (const Touch& touch : touches) {
        const Press* press = findPress(touch.fingerId);
        GameObject* receiver = press ? press->receiver.get() : nullptr;
        if (receiver && receiverAt(touch.position) == receiver)
            pressedOver_.push_back(receiver->handle());
    }
    // Arrows come before Return, so when both go down in one frame, Return presses the button just
    // selected.
    for (Key arrow : {Key::Up, Key::Down, Key::Left, Key::Right})
        if (input->getKeyDown(arrow)) moveSelection(arrow);
    if (input->getKeyDown(Key::Return)) submit();
    if (input->getKeyDown(Key::Escape)) back();
}

void UiSystem::begin(const Touch& touch) {
    GameObject* target = touchTargetAt(touch.position);
    // Pressing anything but the selection clears it; an interactable selectable then takes it.
    const Selectable* selectable = selectableAtOrAbove(target);
    if (!selectable || &selectable->gameObject() != selected_.get()) selected_ = nullptr;
    // With this off, the next arrow press shows a starting button instead of moving on from the
    // touched one.
    selectedByKeys_ = false;

    GameObject* receiver = detail::pointerReceiverOf(target);
    // Keeps one press per finger id: a second Began replaces the old press without an up call.
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == touch.fingerId; });
    // Stored even with no receiver; later moves and the end then find the press but notify nobody.
    // It is also in place before onPointerDown runs.
    presses_.push_back({touch.fingerId, receiver, touch.position});
    if (receiver)
        notify(*receiver, &PointerListener::onPointerDown,
               {touch.fingerId, touch.position, touch.position, touch.deltaPosition});
}

void UiSystem::drag(const Touch& touch) {
    Press* press = findPress(touch.fingerId);
    // Straying is remembered, so a finger that leaves the slop and comes back does not click. A
    // distance equal to the slop still counts as a tap.
    if (press && glm::distance(touch.position, press->pressPosition) > tapSlop())
        press->strayed = true;
    // The drag goes to the object that took the press, wherever the finger is now.
    GameObject* receiver = press ? press->receiver.get() : nullptr;
    if (receiver)
        notify(*receiver, &PointerListener::onDrag,
               {touch.fingerId, touch.position, press->pressPosition, touch.deltaPosition});
}

void UiSystem::end(const Touch& touch, bool ended) {
    const Press* press = findPress(touch.fingerId);
    if (!press) return;
    // Receiver, straying and event are copied out, because erasing the press below invalidates the
    // pointer.
    const Ref<GameObject> receiver = press->receiver;
    // Measured once more, since the finger may have travelled since the last Moved touch.
    const bool strayed =
        press->strayed || glm::distance(touch.position, press->pressPosition) > tapSlop();
    const PointerEvent event{touch.fingerId, touch.position, press->pressPosition,
                             touch.deltaPosition};
    std::erase_if(presses_, [&](const Press& p) { return p.fingerId == touch.fingerId; });
    if (!receiver) return;
    // What lies under the finger is decided before the up call can change the interface.
    const bool clicks = ended && !strayed && receiverAt(touch.position) == receiver.get();
    notify(*receiver, &PointerListener::onPointerUp, event);
    // The up call may have destroyed the receiver, so it is tested again. A cancelled touch gets
    // the up call but no click.
    if (clicks && receiver) notify(*receiver, &PointerListener::onPointerClick, event);
}

}  // namespace qb
