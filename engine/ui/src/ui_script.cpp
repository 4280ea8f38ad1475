/*
 * Finds elements of the interface by name, to press them or read their state. Each call looks its
 * element up afresh through UiSystem, and nothing is remembered in between. pressElement first
 * checks that a touch at the element's centre would reach it, then feeds a tap to Input, so the
 * press goes through the same touch routing as a finger's. textOf and interactableOf only read
 * components.
 */
#include "engine/ui/ui_script.h"

#include <algorithm>
#include <sstream>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"

namespace qb {

namespace {
RectTransform* findElement(Engine& engine, std::string_view name) {
    const UiSystem* ui = engine.findSystem<UiSystem>();
    return ui ? ui->findElement(name) : nullptr;
}

// A finger that is not down now, so the tap never merges with a held touch.
int freeFinger(const Input& input) {
    const auto taken = [&](int finger) {
        return std::any_of(input.touches().begin(), input.touches().end(),
                           [finger](const Touch& t) { return t.fingerId == finger; });
    };
    // Takes the lowest free id: with fingers 0 and 1 down, this gives 2.
    int finger = 0;
    while (taken(finger)) ++finger;
    return finger;
}

std::string at(glm::vec2 p) {
    std::ostringstream text;
    text << "(" << p.x << ", " << p.y << ")";
    return text.str();
}
}  // namespace

// An empty string means the tap was handed to Input, not that a listener has reacted; otherwise
// the result says why no tap was made.
std::string pressElement(Engine& engine, std::string_view name) {
    const UiSystem* ui = engine.findSystem<UiSystem>();
    Input* input = engine.findSystem<Input>();
    if (!ui || !input) return "no UI or input system to press '" + std::string(name) + "' with";
    const RectTransform* element = ui->findElement(name);
    if (!element) return "no active UI element named '" + std::string(name) + "'";
    const glm::vec2 centre = element->screenQuad().center();
    const glm::vec2 screen = ui->screenSize();
    // Only the centre counts, edges included, so an element partly off screen can still be
    // pressed.
    if (centre.x < 0.f || centre.y < 0.f || centre.x > screen.x || centre.y > screen.y)
        return "UI element '" + std::string(name) + "' is off screen at " + at(centre);
    const GameObject* target = ui->touchTargetAt(centre);
    if (!target || !target->transform().isChildOf(element->transform())) {
        // A target above the element in the hierarchy is no cover: the touch fell through to an
        // ancestor's graphic, so the element itself takes none.
        if (target && !element->transform().isChildOf(target->transform()))
            return "UI element '" + std::string(name) + "' is covered by '" + target->name() +
                   "' at " + at(centre);
        return "UI element '" + std::string(name) + "' takes no touches at " + at(centre);
    }
    const int finger = freeFinger(*input);
    input->touchDown(finger, centre);
    input->touchUp(finger, centre);
    return {};
}

std::optional<std::string> textOf(Engine& engine, std::string_view name) {
    const RectTransform* element = findElement(engine, name);
    if (!element) return std::nullopt;
    // The element's own text wins over one below it, so naming a button can give its label.
    if (const Text* own = element->getComponent<Text>()) return own->text;
    if (const Text* below = element->gameObject().getComponentInChildren<Text>())
        return below->text;
    return std::nullopt;
}

std::optional<bool> interactableOf(Engine& engine, std::string_view name) {
    const RectTransform* element = findElement(engine, name);
    if (!element) return std::nullopt;
    // Unlike textOf, this doesn't look in children. No value means no element or no Selectable on
    // it, while false means one that is there but not interactable.
    if (const Selectable* s = element->getComponent<Selectable>()) return s->isInteractable();
    return std::nullopt;
}

}  // namespace qb
