/*
 * Lights a copy of fireObj at each oven eye on start and destroys those flames when something
 * enters the button's trigger.
 */
#include "game/level/orange_button.h"

#include "engine/core/game_object.h"

#include "engine/anim/animator.h"
#include "engine/core/engine.h"

namespace quibbo {

void OrangeButton::start() {
    // One slot per eye keeps both lists on the same index; a missing eye leaves its slot empty.
    fires.assign(oveneyes.size(), {});
    if (!fireObj) return;
    for (std::size_t i = 0; i < oveneyes.size(); ++i) {
        if (!oveneyes[i]) continue;
        qb::GameObject& flame = engine().instantiate(*fireObj, oveneyes[i]->transform());
        flame.transform().setLocalPosition(glm::vec3(0.f));
        flame.transform().setLocalRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        fires[i] = &flame;
    }
}

void OrangeButton::onTriggerEnter(qb::Collider&) {
    if (auto* own = getComponent<qb::Animator>()) own->setBool("RunAnimation", true);
    for (auto& fire : fires)
        if (fire) engine().destroy(*fire);
}

}  // namespace quibbo
