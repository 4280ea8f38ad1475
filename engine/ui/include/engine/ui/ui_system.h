#pragma once
// UiSystem: the interface's per-engine state: the screen size, touch routing and the current
// selection. Add it after the Input system, so that it routes the touches of the frame just
// sampled:
//
//     engine.addSystem(std::make_unique<qb::Input>());
//     engine.addSystem(std::make_unique<qb::UiSystem>(engine));
//
// Touch routing (beforeFrame, every touch of the frame):
//   - A touch that begins finds the top-most touch target under it: the last active, enabled
//     Graphic with raycastTarget in draw order (later siblings and children are above earlier
//     ones; canvases by sortingOrder), skipping layers whose LayerGroup blocks no raycasts and
//     inactive objects. Squeezed rectangles (scale 0) take nothing; transparent ones do.
//   - The touch then belongs to the nearest object at or above that target that has a
//     PointerListener (a Button, a Slider, a game component), which is told onPointerDown,
//     onDrag, onPointerUp and, when the touch ends over it again, onPointerClick (see
//     pointer_listener.h). A target with no listener above it swallows the touch.
//   - A touch that strays further than tapSlop() from where it began is a drag, not a tap:
//     it still drags and ends, but it clicks nothing, even back over its receiver.
//   - The current selection is the last interactable Button or Slider pressed; a touch that
//     begins anywhere else clears it.
//   - Key::Return pressed this frame submits (see submit()), Key::Escape goes back (see
//     back()) and the arrow keys move the selection (see moveSelection()), so the game plays
//     from a keyboard or a sofa.

#include <string_view>
#include <vector>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/core/engine_system.h"
#include "engine/core/game_object.h"
#include "engine/core/handle.h"
#include "engine/core/ref.h"

namespace qb {

class Camera;
class Canvas;
enum class Key;
class RectTransform;
struct Touch;

// The part of the screen a phone keeps free of its notch, rounded corners and home bar, as
// insets from each edge in pixels. On a desktop the whole window is safe (all zero); a setting
// can simulate a phone so layouts can be checked.
struct SafeAreaInsets {
    float top = 0.f;
    float bottom = 0.f;
    float left = 0.f;
    float right = 0.f;
    bool operator==(const SafeAreaInsets&) const = default;
};

class UiSystem : public EngineSystem {
  public:
    static constexpr glm::vec2 kDefaultScreenSize{540.f, 1110.f};  // headless window, pixels

    explicit UiSystem(Engine& engine) : engine_(&engine) {}

    // The window's size in pixels; the platform sets it (and again on every resize).
    glm::vec2 screenSize() const { return screenSize_; }
    // Sizes below one pixel are refused with an error line (the old size stays).
    void setScreenSize(glm::vec2 pixels);

    // The interface is laid out inside the safe area: every canvas places its top elements in
    // it (its own rectangle stays the whole screen). Negative insets count as 0; on a screen
    // where they would leave less than a tenth of its width or height, they are not applied.
    SafeAreaInsets safeArea() const { return safeArea_; }
    void setSafeArea(SafeAreaInsets insets);

    // A confirm key (Key::Return, which a game controller's A button also sends) presses the
    // current selection when it is an active, interactable Button; otherwise the top-most
    // Button marked isDefault that is on offer: visible, interactable, its centre on the
    // screen and reached by a tap there. Returns whether one was pressed.
    bool submit();
    // Going back (Key::Escape, which a controller's B and Back and a phone's Back also send)
    // presses the top-most Button marked isCancel that is on offer (its panel's way back),
    // else runs the scene's BackAction (back_action.h). Returns whether anything was done.
    bool back();

    // An arrow key (Key::Up, Down, Left, Right; a controller's d-pad and stick send them)
    // moves the selection to the nearest button on offer that way, in line before aside. The
    // first press selects the panel's main choice (isDefault), else the button nearest the
    // top-left corner. Nothing happens while fewer than two buttons are on offer: a game that
    // steers with the arrows shows its pause button at most. Returns whether it moved.
    bool moveSelection(Key arrow);
    // The selection the keys made, while its button is on offer: the draw list marks it. A
    // touch hides it (the selection is then the touched button, shown as pressed).
    GameObject* shownSelection() const;

    GameObject* currentSelected() const { return selected_.get(); }
    void setSelected(GameObject* object) {
        selected_ = object;
        selectedByKeys_ = false;
    }

    // The top-most touch target at a screen point (the graphic's object), or null.
    GameObject* touchTargetAt(glm::vec2 screenPoint) const;
    // Held down by a touch that is over it now.
    bool isPressed(const GameObject& receiver) const;

    // How far a touch may stray before it can no longer click, in pixels: a fiftieth of the
    // screen's short side. Phones allow about 8 dp (Android's touch slop), and a phone's short
    // side is about 400 dp, so a share of it follows the screen's density, which a desktop
    // window does not tell: 10.8 px at 540 wide, 21.6 px at 1080. A swipe (80 px and more) is
    // well past it, a shaky tap well within.
    static constexpr float kTapSlopShare = 0.02f;
    float tapSlop() const;

    // The first active element with this name in draw order, over all canvases, or null.
    RectTransform* findElement(std::string_view name) const;
    // The root canvases in draw order (bottom-most first).
    std::vector<Canvas*> canvases() const;

    // Where a world point appears on this screen, in pixels (z: distance in front).
    glm::vec3 worldToScreen(const Camera& camera, const glm::vec3& world) const;

    void beforeFrame(Engine& engine) override;

  private:
    struct Press {
        int fingerId;
        Ref<GameObject> receiver;  // null: the touch began on no listener
        glm::vec2 pressPosition;
        bool strayed = false;  // went further than tapSlop() from pressPosition: no click
    };
    void begin(const Touch& touch);
    void drag(const Touch& touch);
    void end(const Touch& touch, bool ended);  // ended: a click is possible; else cancelled
    Press* findPress(int fingerId);
    GameObject* receiverAt(glm::vec2 screenPoint) const;

    Engine* engine_;
    glm::vec2 screenSize_ = kDefaultScreenSize;
    SafeAreaInsets safeArea_;
    std::vector<Press> presses_;
    std::vector<Handle> pressedOver_;  // receivers held by a touch that is over them
    Ref<GameObject> selected_;
    bool selectedByKeys_ = false;
};

}  // namespace qb
