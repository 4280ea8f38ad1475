#pragma once
// The buttons a player could press now, which the keys choose among (Return, Escape, the
// arrows): active, enabled and interactable, shown (not faded out), with their centre on the
// screen (a panel slid off it keeps its buttons) and reached by a tap there (not under a dim
// layer or another panel). In draw order: the last is the one on top.

#include <vector>

#include <glm/vec2.hpp>

namespace qb {

class Button;
class Engine;

struct OfferedButton {
    Button* button;
    glm::vec2 centre;  // on the screen, pixels
};

std::vector<OfferedButton> buttonsOnOffer(const Engine& engine, glm::vec2 screenSize);
// The same test for one button, without walking the whole interface.
bool isOnOffer(const Engine& engine, glm::vec2 screenSize, const Button& button);

}  // namespace qb
