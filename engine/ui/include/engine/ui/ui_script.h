#pragma once
// What the game's script runner asks of the interface. An element is named by its object's
// name: the first active one in draw order over all canvases (UiSystem::findElement).

#include <optional>
#include <string>
#include <string_view>

namespace qb {

class Engine;

// Taps the centre of the element through the real touch routing: queues a touch down and a
// touch up there on the Input system (a finger that is not down). The down is sampled in the
// next frame and the up in the one after, so a click runs two frames later. Returns an error
// text, empty on success: no UI or Input system, no such active element, its centre off
// screen, or the touch target at its centre lies outside the element (covered by another
// element, or the element takes no touches there).
std::string pressElement(Engine& engine, std::string_view name);

// The element's Text, or else the first active Text below it (a button's label).
std::optional<std::string> textOf(Engine& engine, std::string_view name);

// The element's Button or Slider interactable state, combined with the layer groups above.
std::optional<bool> interactableOf(Engine& engine, std::string_view name);

}  // namespace qb
