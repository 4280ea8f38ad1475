/*
 * Finds parameters and states by name with a linear search, giving the list index or −1. With
 * duplicate names the first wins, and an index holds only while the list keeps its order.
 */
#include "engine/anim/animator_controller.h"

#include <algorithm>

namespace qb {

namespace {

template <class Item>
int indexByName(const std::vector<Item>& items, std::string_view name) {
    auto it = std::find_if(items.begin(), items.end(),
                           [&](const Item& item) { return item.name == name; });
    return it == items.end() ? -1 : static_cast<int>(it - items.begin());
}

}  // namespace

int AnimatorController::parameterIndex(std::string_view name) const {
    return indexByName(parameters, name);
}

int AnimatorController::stateIndex(std::string_view name) const {
    return indexByName(states, name);
}

}  // namespace qb
