/*
 * Sends the children one after another to the place the target had at start, halving their scale
 * on the way and hiding each on arrival.
 */
#include "game/rewards/coin_flight.h"

#include "engine/tween/tween.h"

namespace quibbo {

void CoinFlight::start() {
    if (!target) return;
    const glm::vec3 landing = target->transform().position();
    float delay = 0.f;
    for (qb::Transform* coin : transform().children()) {
        // The tween outlives this loop, so its callback tests a Ref in case the coin is gone.
        qb::Ref<qb::GameObject> landed(coin->gameObject());
        qb::tween::move(*coin, landing, flightSeconds).setEase(qb::Ease::InOutQuad).setDelay(delay);
        qb::tween::scale(*coin, glm::vec3(0.5f), flightSeconds)
            .setDelay(delay)
            .onComplete([landed] {
                if (landed) landed->setActive(false);
            });
        delay += spacingSeconds;
    }
}

}  // namespace quibbo
