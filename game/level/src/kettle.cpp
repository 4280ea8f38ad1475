/*
 * Creates one hidden copy of the steam at the exit when the scene starts, then shows and hides
 * that same copy on request.
 */
#include "game/level/kettle.h"

#include "engine/core/engine.h"

namespace quibbo {

void Kettle::start() {
    if (!Steam || !steamExit) return;
    qb::GameObject& copy = engine().instantiate(*Steam, steamExit->transform());
    copy.transform().setLocalPosition(glm::vec3(0.f));
    // The identity rotation together with the zero position lines the copy up with the exit, its
    // parent.
    copy.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
    copy.setActive(false);
    GeneratedSteam = &copy;
}

void Kettle::GenereateSteam() {
    if (GeneratedSteam) GeneratedSteam->setActive(true);
}

void Kettle::DestroySteam() {
    if (GeneratedSteam) GeneratedSteam->setActive(false);
}

}  // namespace quibbo
