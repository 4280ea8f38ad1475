// GameManager's result offers: extra coins, extra star, skip by ad, continue for coins, and
// the hooks through which the level's ad buttons reach them.
#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/physics/rigidbody.h"
#include "engine/prefs/prefs_system.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "engine/ui/ui_system.h"
#include "game/level/game_manager.h"
#include "game/level/level_loader.h"
#include "game/level/quibbo.h"
#include "game/level/score_level_ui_manager.h"
#include "game/progress/coin_manager.h"
#include "game/progress/saved_state.h"
#include "game/progress/stored_numbers.h"
#include "game/services/rewarded_ads.h"

namespace quibbo {

// ---- the ad buttons' way in

void GameManager::connectAdButtons() {
    // The hooks capture nothing and look up Instance at each call, so a button pressed after the
    // manager is gone gets false instead of a dangling pointer. True means that the offer was
    // passed on, not that a reward was earned.
    AdButton::levelOffer = [](RewardType type) {
        GameManager* manager = Instance.get();
        if (!manager) return false;
        switch (type) {
            case RewardType::ExtraCoins:
                manager->AddExtraCoins();
                break;
            case RewardType::SkipLevel:
                manager->SkipByAd();
                break;
            case RewardType::ExtraStar:
                manager->AddExtraStar();
                break;
        }
        return true;
    };
    // False tells the caller that no panel was shown.
    AdButton::showNoInternetPanel = [] {
        GameManager* manager = Instance.get();
        if (!manager || !manager->noInternetPanel) return false;
        manager->noInternetPanel->setActive(true);
        return true;
    };
}

void GameManager::onDestroy() {
    // A later reward must never reach a manager that is gone.
    RewardedAds::OnRewardSuccess.removeOwner(this);
}

// ---- asking for an ad

bool GameManager::networkReachable() {
    // Checked before askForAd, so an offline press leaves no handler waiting for a reward.
    if (qb::network().internetReachable()) return true;
    if (noInternetPanel) noInternetPanel->setActive(true);
    return false;
}

void GameManager::askForAd(const char* handlerName, void (GameManager::*handler)(),
                           bool logMissing) {
    // The key pairs this manager with the handler's name, and removing it first leaves one handler
    // however often the same offer is pressed. The name has to match the one its Handle method
    // removes, or the handler would stay in the list.
    const HandlerList::Key key{this, handlerName};
    RewardedAds::OnRewardSuccess.remove(key);
    // Holds a Ref and not a bare this: a reward that comes after the manager's end finds null and
    // does nothing.
    RewardedAds::OnRewardSuccess.add(key, [self = qb::Ref<GameManager>(this), handler] {
        if (GameManager* manager = self.get()) (manager->*handler)();
    });
    // The ad is shown after the handler is in place, so a reward reported during this call is not
    // missed.
    if (RewardedAds::Instance)
        RewardedAds::Instance->ShowRewardedAd();
    else if (logMissing)
        qb::log::error("RewardedAds Instance is missing!");
}

void GameManager::AddExtraCoins() {
    if (networkReachable())
        askForAd("HandleExtraCoinsSuccess", &GameManager::HandleExtraCoinsSuccess, false);
}

void GameManager::AddExtraStar() {
    if (networkReachable())
        askForAd("HandleExtraStarSuccess", &GameManager::HandleExtraStarSuccess, false);
}

void GameManager::SkipByAd() {
    if (networkReachable()) askForAd("HandleSkipSuccess", &GameManager::HandleSkipSuccess, true);
}

// ---- rewards

void GameManager::HandleExtraCoinsSuccess() {
    // All offers share OnRewardSuccess. Left in the list, this handler would pay out again when an
    // ad for another offer succeeds.
    RewardedAds::OnRewardSuccess.remove({this, "HandleExtraCoinsSuccess"});
    GiveExtraCoins();
}

void GameManager::GiveExtraCoins() {
    if (CoinManager* wallet = CoinManager::Instance.get()) {
        wallet->totalCoins = saturatingAdd(wallet->totalCoins, kExtraCoins);
        wallet->SaveCoins();
    }
    const std::string amount = std::to_string(kExtraCoins);
    // Rebuilt at each payout, so the list holds the popups in the scene now and none from an
    // earlier call.
    anmationTest.clear();
    for (AnmationTest* popup : engine().findObjectsOfType<AnmationTest>())
        anmationTest.push_back(popup);
    // The first popup that still exists and has gameObjects is played, and the break leaves the
    // others alone.
    for (const qb::Ref<AnmationTest>& popup : anmationTest) {
        if (!popup || popup->gameObjects.empty()) continue;
        AnmationTest::allowAnimation = true;
        qb::log::info("Coin Name : " + popup->gameObject().name());
        popup->DailyRewardAD();
        if (AnmationTest::instance) AnmationTest::instance->ShowCoinsAmount(amount);
        break;
    }
    if (AnmationTest* popup = AnmationTest::instance.get()) {
        popup->DailyRewardAD();
        popup->ShowCoinsAmount(amount);
    }
}

void GameManager::HandleExtraStarSuccess() {
    RewardedAds::OnRewardSuccess.remove({this, "HandleExtraStarSuccess"});
    GiveExtraStar();
}

void GameManager::GiveExtraStar() {
    // Show_WinScreen offers this star on a win with two, so the count goes from 2 to 3. The button
    // is hidden below to close the offer.
    currentlevelCollectedStars += 1;
    if (winStars2) qb::tween::fade(*winStars2, 1.f, kExtraStarFade);
    if (ExtraStarParticle) ExtraStarParticle->play();
    if (extraStarBtn) extraStarBtn->setActive(false);
    // The win's score stays as it was.
    qb::prefs().setInt(keys::levelCollectedStars(levelToPlay), currentlevelCollectedStars);
}

// A skip records no stars and no score; the one thing it can store is the unlocked level.
void GameManager::HandleSkipSuccess() {
    RewardedAds::OnRewardSuccess.remove({this, "HandleSkipSuccess"});
    qb::log::info("Ad Finished: Skipping to next level.");
    qb::Prefs& store = qb::prefs();
    // With later levels still to come, skipping level 7 while 7 is the newest opens 8. Skipping 3
    // at that point changes nothing, so a replay cannot set the progress back.
    if (LastActiveLevele == levelToPlay) {
        // Nothing opens beyond the last level.
        LastActiveLevele = std::min(levelToPlay, kLastLevel - 1) + 1;
        store.setInt(keys::kCurrentLevelNumber, LastActiveLevele);
    }
    // Saved before moving on, because playTheLevelAfter may leave this scene.
    store.save();
    playTheLevelAfter();
}

// ---- continue for coins

void GameManager::OnContinuePressed() {
    // The selected UI object is taken as the pressed button. Nothing may be selected, or something
    // without a Button, so the pointer is checked at each use.
    qb::Button* button = nullptr;
    if (auto* ui = engine().findSystem<qb::UiSystem>())
        if (qb::GameObject* selected = ui->currentSelected())
            button = selected->getComponent<qb::Button>();
    // Switched off before the coins are looked at, so a second press cannot be charged while the
    // first is handled.
    if (button) button->interactable = false;

    CoinManager* wallet = CoinManager::Instance.get();
    // Exactly kContinueCost is enough and leaves 0. A refusal touches neither coins nor hero: it
    // makes the button usable again and swaps the lose panel for the one about missing coins.
    if (!wallet || wallet->totalCoins < kContinueCost) {
        if (button) button->interactable = true;
        if (notEnoughCoins) notEnoughCoins->setActive(true);
        if (youLosePanel) youLosePanel->setActive(false);
        return;
    }
    wallet->totalCoins -= kContinueCost;
    wallet->SaveCoins();

    // Back to the position and scale that findPlayer last recorded, with no rotation. This happens
    // while a hero hidden by viewYouLosePanel is still inactive, so it does not appear at the
    // place of its death.
    if (player) {
        qb::Transform& hero = player->transform();
        hero.setPosition(playerPosition);
        hero.setRotation(glm::quat(1.f, 0.f, 0.f, 0.f));
        hero.setLocalScale(playerScale);
    }
    // Show_WinScreen records stars and score only while this is true.
    semaphore = true;
    // delayViewYouLosePanel set the time scale to 0; without this line the level would stay
    // frozen.
    engine().time().timeScale = 1.f;
    // Takes back the zoom of the camera's die effect, using the value read in start.
    if (mainCamera) mainCamera->fieldOfView = fov;
    if (ScoreLevelUIManager::instance) ScoreLevelUIManager::instance->pauseFlag = false;

    if (player) {
        auto* body = player->getComponent<qb::Rigidbody>();
        // Still while it comes back; then the body moves as the scene made it (the level hero
        // is kinematic: a dynamic body would fall through its rolls).
        const bool wasKinematic = body && body->isKinematic;
        if (body) {
            body->setVelocity(glm::vec3(0.f));
            body->setAngularVelocity(glm::vec3(0.f));
            body->isKinematic = true;
        }
        player->setActive(true);
        // The earlier setting returns only once the hero is active and its velocities are zero.
        if (body) body->isKinematic = wasKinematic;
        // A death in the middle of a roll can leave this true, and HeroFall does nothing in its
        // fixed step while it is.
        if (auto* hero = player->getComponent<Quibbo>()) hero->rolling = false;
    }
    if (scorePanel) scorePanel->setActive(true);
    if (youLosePanel) youLosePanel->setActive(false);
    qb::log::info("Continue Successful: Game Resumed");
}

void GameManager::ExitAds() {
    if (notEnoughCoins) notEnoughCoins->setActive(false);
    if (noInternetPanel) noInternetPanel->setActive(false);
}

}  // namespace quibbo
