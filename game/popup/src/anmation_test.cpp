/*
 * Runs the coin popup from its first frame to its end and makes sure a balance is stored.
 * StartRotate, FortuneWheelSound and DailyRewardAD all lead to playCelebration, which shows
 * everything and sets the timer for StopRotate. ShowCoinsAmount only changes the words of the
 * text; playCelebration is what makes it visible.
 */
#include "game/popup/anmation_test.h"

#include <exception>

#include "engine/anim/particle_system.h"
#include "engine/core/log.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/coin_balance.h"
#include "game/progress/saved_state.h"
#include "game/sound_settings/sounds_manager.h"

namespace quibbo {

namespace {
// The guard the popup's operations run in: whatever goes wrong is one error line.
template <class Step>
void guarded(Step step) {
    try {
        step();
    } catch (const std::exception& failure) {
        qb::log::error(std::string("Custom Error Catch: ") + failure.what());
    } catch (...) {
        qb::log::error("Custom Error Catch: unknown failure");
    }
}

// One null answer covers a list shorter than two, an empty second slot and an object without the
// component, so callers test a single pointer.
qb::ParticleSystem* sparkOf(const std::vector<qb::Ref<qb::GameObject>>& objects) {
    if (objects.size() < 2 || !objects[1]) return nullptr;
    return objects[1]->getComponent<qb::ParticleSystem>();
}
}  // namespace

void AnmationTest::awake() {
    if (!instance) instance = this;
    qb::Prefs& store = qb::prefs();
    if (!store.hasKey(keys::kTotalCoins)) {
        // A balance the start scene already keeps under "Coins" is the player's, not a new one.
        const bool newPlayer = !store.hasKey(keys::kCoins);
        // With "Coins" at 120 and no "TotalCoins", 120 is written here; with neither key it is 50.
        // Only the second case is logged as a new player.
        store.setInt(keys::kTotalCoins, storedCoinBalance(store));
        store.save();
        if (newPlayer) qb::log::info("New Player detected! Starting balance set to 50.");
    }
}

void AnmationTest::StartRotate() {
    qb::log::info("StartRotate");
    // With nothing to show, the music is left playing and no StopRotate is scheduled.
    if (gameObjects.empty()) return;
    guarded([this] { playCelebration(); });
}

void AnmationTest::playCelebration() {
    if (SoundsManager::Instance) SoundsManager::Instance->GameSoundOff();
    for (const auto& object : gameObjects)
        if (object) object->setActive(true);
    if (coinsValue) coinsValue->gameObject().setActive(true);
    // Tested apart from sparkOf so that an absent element 1 passes silently, while an object that
    // lacks its particle system is logged.
    if (gameObjects.size() >= 2 && gameObjects[1]) {
        if (qb::ParticleSystem* spark = sparkOf(gameObjects))
            spark->play();
        else
            qb::log::error(
                "Object 'itemspark' (Element 1) is missing a Particle System component!");
    }
    invoke("StopRotate", XTime, [this] { StopRotate(); });
}

void AnmationTest::StopRotate() {
    for (const auto& object : gameObjects)
        if (object) object->setActive(false);
    if (qb::ParticleSystem* spark = sparkOf(gameObjects)) spark->stop();
    if (coinsValue) coinsValue->gameObject().setActive(false);
    if (SoundsManager::Instance) SoundsManager::Instance->GameSoundOn();
}

void AnmationTest::FortuneWheelSound() {
    guarded([this] { StartRotate(); });
}

void AnmationTest::DailyRewardAD() {
    if (!allowAnimation) return;
    qb::log::info("DailyRewardAD StartRotate");
    guarded([this] { StartRotate(); });
}

void AnmationTest::ShowCoinsAmount(const std::string& amount) {
    guarded([&] {
        if (coinsValue) coinsValue->text = "+" + amount;
    });
}

}  // namespace quibbo
