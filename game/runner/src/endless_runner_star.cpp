/*
 * Turns the hero's touch of a star into one more star on the scene's LayerGenerator, a new number
 * on the "StarText" label and a sound from "Stars-FX". Without a generator nothing happens and the
 * star stays.
 */
#include "game/runner/endless_runner_star.h"

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/engine.h"
#include "engine/physics/collider.h"
#include "engine/ui/text.h"
#include "game/runner/layer_generator.h"

namespace quibbo {

void EndlessRunnerStar::start() {
    layerGenerator = engine().findObjectOfType<LayerGenerator>();
}

void EndlessRunnerStar::onTriggerEnter(qb::Collider& other) {
    // A star already waiting to be destroyed is passed over, so a second contact cannot count it
    // twice.
    if (!other.compareTag("Player") || gameObject().destroyPending()) return;
    if (!layerGenerator) layerGenerator = engine().findObjectOfType<LayerGenerator>();
    if (!layerGenerator) return;
    ++layerGenerator->collectedStars;
    if (qb::GameObject* label = engine().findWithTag("StarText"))
        if (auto* text = label->getComponent<qb::Text>())
            text->text = std::to_string(layerGenerator->collectedStars);
    engine().destroy(gameObject());
    if (qb::GameObject* sound = engine().find("Stars-FX"))
        if (auto* source = sound->getComponent<qb::AudioSource>()) source->play();
}

}  // namespace quibbo
