#pragma once
// The tutorial's 3D stage. The camera looks along −x as in the levels (screen-up is −x, +z is
// on the right). The pointer and its targets live under "Showcase", scaled so that the
// tutorial's pointer positions (a table about 1.3 units across) fit this table of 1-unit cells.

#include "engine/core/game_object.h"
#include "engine/core/scene.h"

namespace quibbo::tutorial {

struct Showcase {
    qb::GameObject& hero;  // "Quibbo", with its Quibbo component
    qb::GameObject& pointer;
    qb::GameObject& cake;
    qb::GameObject& stars;
    qb::GameObject& ant;
    qb::GameObject& mixer;
    qb::GameObject& kettle;
};

// The showcase objects start hidden; the pointer starts over the hero.
Showcase buildStage(qb::Scene& scene);

}  // namespace quibbo::tutorial
