// The arrow keys' selection: from button to button of the menu or panel on top.

#include <cmath>
#include <limits>
#include <optional>
#include <vector>

#include "buttons_on_offer.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"

namespace qb {

namespace {
// How far `to` lies from `from` for a move towards `arrow`: the distance along it plus twice
// the distance across, so a button in line wins over a nearer one off to the side. None for
// a button that is not that way at all.
std::optional<float> costTowards(Key arrow, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = to - from;
    float along = 0.f;
    float across = 0.f;
    switch (arrow) {
        case Key::Up:
            along = d.y, across = d.x;
            break;
        case Key::Down:
            along = -d.y, across = d.x;
            break;
        case Key::Right:
            along = d.x, across = d.y;
            break;
        case Key::Left:
            along = -d.x, across = d.y;
            break;
        default:
            return std::nullopt;
    }
    // Within a pixel or two is the same row (or column), not a step that way.
    if (along <= 1.f) return std::nullopt;
    return along + 2.f * std::abs(across);
}

const OfferedButton* find(const std::vector<OfferedButton>& offer, const GameObject* object) {
    for (const OfferedButton& o : offer)
        if (&o.button->gameObject() == object) return &o;
    return nullptr;
}
}  // namespace

bool UiSystem::moveSelection(Key arrow) {
    const std::vector<OfferedButton> offer = buttonsOnOffer(*engine_, screenSize_);
    // A game that steers with the arrows shows one button at most (its pause): no menu.
    if (offer.size() < 2) return false;
    const OfferedButton* current = selectedByKeys_ ? find(offer, selected_.get()) : nullptr;
    if (!current) {
        // The first press shows where the selection starts: the panel's main choice, else the
        // button nearest the top-left corner.
        const OfferedButton* start = nullptr;
        for (const OfferedButton& o : offer)
            if (o.button->isDefault) start = &o;
        if (!start)
            for (const OfferedButton& o : offer)
                if (!start || o.centre.y - o.centre.x > start->centre.y - start->centre.x)
                    start = &o;
        selected_ = &start->button->gameObject();
        selectedByKeys_ = true;
        return true;
    }
    const OfferedButton* best = nullptr;
    float bestCost = std::numeric_limits<float>::infinity();
    for (const OfferedButton& o : offer) {
        if (&o == current) continue;
        const std::optional<float> cost = costTowards(arrow, current->centre, o.centre);
        if (cost && *cost < bestCost) best = &o, bestCost = *cost;
    }
    if (!best) return false;
    selected_ = &best->button->gameObject();
    return true;
}

GameObject* UiSystem::shownSelection() const {
    GameObject* selected = selected_.get();
    if (!selectedByKeys_ || !selected) return nullptr;
    const Button* button = selected->getComponent<Button>();
    return button && isOnOffer(*engine_, screenSize_, *button) ? selected : nullptr;
}

}  // namespace qb
