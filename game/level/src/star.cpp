#include "game/level/star.h"

#include <string>

#include "engine/anim/particle_system.h"
#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "game/level/game_manager.h"

namespace quibbo {

namespace {
// A copy of the named effect template at `position`, unturned; null (with a warning) when
// the scene has no such template.
qb::GameObject* copyEffect(qb::Engine& engine, std::string_view templateName,
                           const glm::vec3& position) {
    qb::GameObject* effect = engine.find(templateName);
    if (!effect) {
        qb::log::warning("Star: the scene has no effect template " + std::string(templateName));
        return nullptr;
    }
    return &engine.instantiate(*effect, position, glm::quat(1, 0, 0, 0));
}

void playParticles(qb::GameObject* effect) {
    if (!effect) return;
    if (auto* particles = effect->getComponentInChildren<qb::ParticleSystem>(true))
        particles->play();
}
}  // namespace

void Star::start() {
    const glm::vec3 here = transform().position();
    if (qb::GameObject* glow = copyEffect(engine(), "PowerupGlow", here)) {
        glow->transform().setParent(&transform(), true);
        playParticles(glow);
        starPowerUp = glow;
    }
    if (qb::GameObject* burst = copyEffect(engine(), "StarExplosion", here)) starExpliosn = burst;
}

void Star::onTriggerEnter(qb::Collider& other) {
    // A second contact in the step of the first must not count the star twice.
    if (!other.compareTag("Player") || gameObject().destroyPending()) return;
    playParticles(starExpliosn.get());
    if (qb::GameObject* managerObject = engine().findWithTag("GameManager"))
        if (auto* manager = managerObject->getComponent<GameManager>()) manager->increaseStarsNum();
    qb::GameObject* fx = engine().find("Stars-FX");
    if (!fx) {
        qb::log::warning("didn't found the starFX");
    } else if (auto* sound = fx->getComponent<qb::AudioSource>()) {
        sound->play();
    }
    engine().destroy(gameObject());
}

}  // namespace quibbo
