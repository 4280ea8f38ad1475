#pragma once
// The input model: touches, the primary pointer, keys and the two axes. The platform (or a
// test, or a script) feeds events at any time; they become visible when the next frame samples
// them, and every phase (began, ended, key pressed, key released) shows for at least one frame
// even when down and up arrive between the same two frames.
// Positions are pixels with the origin at the bottom-left, y up.

#include <array>
#include <deque>
#include <optional>
#include <string_view>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/engine_system.h"

namespace qb {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;
    glm::vec2 position{0.f};
    glm::vec2 deltaPosition{0.f};  // since the last frame
    TouchPhase phase = TouchPhase::Began;
};

enum class Key {
    Up,
    Down,
    Left,
    Right,
    Escape,
    Space,
    Return,
    Backspace,
    Tab,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

// "up", "escape", "space", "a"... as scripts and settings write them; empty for unknown names.
std::optional<Key> keyFromName(std::string_view name);

class Input : public EngineSystem {
  public:
    // Feeding (platform, tests, scripts).
    void touchDown(int fingerId, glm::vec2 position);
    void touchMove(int fingerId, glm::vec2 position);
    void touchUp(int fingerId, glm::vec2 position);
    void touchCancel(int fingerId);
    void keyDown(Key key);
    void keyUp(Key key);
    // Forgets held keys and touches and drops the events not yet sampled (e.g. when the
    // window loses focus): touches show as cancelled and keys as released in the next frame.
    void releaseAll();

    // Reading (gameplay), valid for the current frame.
    int touchCount() const { return static_cast<int>(touches_.size()); }
    const Touch& getTouch(int index) const { return touches_.at(index); }
    const std::vector<Touch>& touches() const { return touches_; }
    bool primaryPointerDown() const { return primaryDown_; }  // the first finger went down
    bool primaryPointerUp() const { return primaryUp_; }
    bool primaryPointerHeld() const;
    glm::vec2 pointerPosition() const { return pointerPosition_; }
    bool getKey(Key key) const { return held_[index(key)]; }
    bool getKeyDown(Key key) const { return pressed_[index(key)]; }
    bool getKeyUp(Key key) const { return released_[index(key)]; }
    bool anyKeyDown() const;
    // "Horizontal" (left/right, a/d) and "Vertical" (down/up, s/w): −1 to 1, rising and falling
    // gradually at 3 units a second of real time, snapping to 0 on reversal. Raw: −1, 0 or 1.
    float getAxis(std::string_view axis) const;
    float getAxisRaw(std::string_view axis) const;

    void beforeFrame(Engine& engine) override;

  private:
    enum class EventKind { Down, Move, Up, Cancel, KeyDown, KeyUp };
    struct Event {
        EventKind kind;
        int id;  // finger id or key index
        glm::vec2 position;
    };
    static std::size_t index(Key key) { return static_cast<std::size_t>(key); }
    Touch* findTouch(int fingerId);
    float rawAxis(int axis) const;

    std::deque<Event> queue_;
    std::vector<Touch> touches_;
    std::array<bool, static_cast<std::size_t>(Key::Count)> held_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> pressed_{};
    std::array<bool, static_cast<std::size_t>(Key::Count)> released_{};
    std::array<float, 2> axes_{};
    bool primaryDown_ = false;
    bool primaryUp_ = false;
    glm::vec2 pointerPosition_{0.f};
};

}  // namespace qb
