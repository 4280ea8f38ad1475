/*
 * Turns queued touch and key events into one snapshot per frame. The feeding calls only append to
 * queue_; beforeFrame clears last frame's one-frame state, replays the queue in order, keeps back
 * what must wait, and then moves the axes, so readers see no change until it has run. touches_
 * stays in order of arrival, and its front is the primary pointer. Nothing here locks, so feeding
 * and sampling belong on one thread.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "engine/core/engine.h"

namespace qb {

namespace {
constexpr float kAxisSensitivity = 3.f;  // units a second towards the pressed direction
constexpr float kAxisGravity = 3.f;      // units a second back to rest

// Must follow the order of Key, because keyFromName casts the position found here straight to a
// Key.
constexpr std::array<std::string_view, static_cast<std::size_t>(Key::Count)> kKeyNames = {
    "up", "down", "left", "right", "escape", "space", "return", "backspace", "tab", "a", "b", "c",
    "d",  "e",    "f",    "g",     "h",      "i",     "j",      "k",         "l",   "m", "n", "o",
    "p",  "q",    "r",    "s",     "t",      "u",     "v",      "w",         "x",   "y", "z"};

// Clamps at the target instead of passing it: from 0.98 towards 1 with a step of 0.06 gives 1, not
// 1.04.
float approach(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}
}  // namespace

// Case does not matter and "enter" is an alias, so "Enter" becomes "return" and yields
// Key::Return.
std::optional<Key> keyFromName(std::string_view name) {
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (lower == "enter") lower = "return";
    for (std::size_t i = 0; i < kKeyNames.size(); ++i)
        if (kKeyNames[i] == lower) return static_cast<Key>(i);
    return std::nullopt;
}

void Input::touchDown(int id, glm::vec2 p) {
    queue_.push_back({EventKind::Down, id, p});
}
void Input::touchMove(int id, glm::vec2 p) {
    queue_.push_back({EventKind::Move, id, p});
}
void Input::touchUp(int id, glm::vec2 p) {
    queue_.push_back({EventKind::Up, id, p});
}
void Input::touchCancel(int id) {
    queue_.push_back({EventKind::Cancel, id, {}});
}
void Input::keyDown(Key key) {
    queue_.push_back({EventKind::KeyDown, static_cast<int>(index(key)), {}});
}
void Input::keyUp(Key key) {
    queue_.push_back({EventKind::KeyUp, static_cast<int>(index(key)), {}});
}

// Changes no visible state itself: it queues cancels and key releases, which the next beforeFrame
// plays like any other event.
void Input::releaseAll() {
    // What waits to be sampled came before the break: played after it, a tap made before the
    // app went away would land on whatever shows when it comes back.
    queue_.clear();
    // Touches already ended or cancelled are skipped, since the next frame erases them anyway.
    for (const Touch& t : touches_)
        if (t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled)
            touchCancel(t.fingerId);
    for (std::size_t k = 0; k < held_.size(); ++k)
        if (held_[k]) queue_.push_back({EventKind::KeyUp, static_cast<int>(k), {}});
}

bool Input::primaryPointerHeld() const {
    return !touches_.empty() && touches_.front().phase != TouchPhase::Ended &&
           touches_.front().phase != TouchPhase::Cancelled;
}

bool Input::anyKeyDown() const {
    return primaryDown_ || std::any_of(pressed_.begin(), pressed_.end(), [](bool b) { return b; });
}

Touch* Input::findTouch(int fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

// The order matters: finished touches are erased and flags cleared before the replay, and the axes
// come last so that they use this frame's keys.
void Input::beforeFrame(Engine& engine) {
    // Touches that ended last frame are gone; the others rest unless they move below.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0.f, 0.f};
    }
    pressed_.fill(false);
    released_.fill(false);
    primaryDown_ = primaryUp_ = false;

    // A finger or key that began or ended this frame keeps its later events for the next one.
    std::set<int> heldBackTouches, heldBackKeys;
    std::deque<Event> later;
    for (const Event& e : queue_) {
        const bool isKey = e.kind == EventKind::KeyDown || e.kind == EventKind::KeyUp;
        // Separate sets, because finger 0 and the key with index 0 share the same number.
        std::set<int>& heldBack = isKey ? heldBackKeys : heldBackTouches;
        // A tap between two frames shows as Began in the first, while its Up waits in later and
        // shows as Ended in the second. The id stays held back for the whole pass, so its events
        // keep their order.
        if (heldBack.count(e.id)) {
            later.push_back(e);
            continue;
        }
        switch (e.kind) {
            case EventKind::Down: {
                if (findTouch(e.id)) break;  // a second down for a finger already down
                // Only a finger that lands when no other touch is listed counts as a primary
                // press.
                if (touches_.empty()) {
                    primaryDown_ = true;
                    pointerPosition_ = e.position;
                }
                touches_.push_back({e.id, e.position, {0.f, 0.f}, TouchPhase::Began});
                heldBack.insert(e.id);
                break;
            }
            case EventKind::Move:
                if (Touch* t = findTouch(e.id)) {
                    // Several moves in one frame add up: 10 to 14 to 20 gives a delta of 10.
                    t->deltaPosition += e.position - t->position;
                    t->position = e.position;
                    if (t->phase == TouchPhase::Stationary) t->phase = TouchPhase::Moved;
                }
                break;
            case EventKind::Up:
            case EventKind::Cancel:
                if (Touch* t = findTouch(e.id)) {
                    // A cancel carries no position, so the touch keeps its last one.
                    if (e.kind == EventKind::Up) {
                        t->deltaPosition += e.position - t->position;
                        t->position = e.position;
                    }
                    if (t == &touches_.front()) primaryUp_ = true;
                    t->phase = e.kind == EventKind::Up ? TouchPhase::Ended : TouchPhase::Cancelled;
                    heldBack.insert(e.id);
                }
                break;
            case EventKind::KeyDown:
                // Repeated downs for a held key are ignored, so pressed_ is set once per press.
                if (!held_[e.id]) {
                    held_[e.id] = pressed_[e.id] = true;
                    heldBack.insert(e.id);
                }
                break;
            case EventKind::KeyUp:
                if (held_[e.id]) {
                    held_[e.id] = false;
                    released_[e.id] = true;
                    heldBack.insert(e.id);
                }
                break;
        }
    }
    queue_.swap(later);
    // An ended touch is still listed this frame, so the pointer shows where it lifted; with no
    // touches the last position stays.
    if (!touches_.empty()) pointerPosition_ = touches_.front().position;

    const float dt = engine.time().unscaledDeltaTime;
    for (int axis = 0; axis < 2; ++axis) {
        const float target = rawAxis(axis);
        float& value = axes_[axis];
        // At 0.6 with the opposite key held and dt 0.02, the value drops to 0 and then moves to
        // -0.06 in the same frame.
        if (target != 0.f && value * target < 0.f) value = 0.f;  // reversal snaps through rest
        value = approach(value, target, (target != 0.f ? kAxisSensitivity : kAxisGravity) * dt);
    }
}

// Axis 0 is horizontal, anything else vertical; opposite keys held together cancel to 0.
float Input::rawAxis(int axis) const {
    const auto down = [this](Key a, Key b) { return getKey(a) || getKey(b); };
    if (axis == 0)
        return (down(Key::Right, Key::D) ? 1.f : 0.f) - (down(Key::Left, Key::A) ? 1.f : 0.f);
    return (down(Key::Up, Key::W) ? 1.f : 0.f) - (down(Key::Down, Key::S) ? 1.f : 0.f);
}

float Input::getAxis(std::string_view axis) const {
    if (axis == "Horizontal") return axes_[0];
    if (axis == "Vertical") return axes_[1];
    return 0.f;
}

float Input::getAxisRaw(std::string_view axis) const {
    if (axis == "Horizontal") return rawAxis(0);
    if (axis == "Vertical") return rawAxis(1);
    return 0.f;
}

}  // namespace qb
