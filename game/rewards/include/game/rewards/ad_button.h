#pragma once
// AdButton: a level button that offers a reward for a rewarded advertisement, at most
// DAILY_LIMIT times a day per kind. It checks the connection and the day's count, then hands
// the offer to the level controller (through levelOffer, which the controller sets), which
// shows the ad and grants the reward. The count rises only when an ad pays (AddCoinsAnimation,
// called by the ad service through the scene's hook).
//
// Saved: saveKey + "_Count" (the day's paid views) and saveKey + "_LastDate" (the latest local
// date the button has seen, YYYY-MM-DD: the count starts again only on a later one); both
// saved at once when written.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "game/rewards/reward_type.h"

namespace quibbo {

class AdButton : public qb::Behaviour<AdButton> {
  public:
    static constexpr int DAILY_LIMIT = 5;

    RewardType type = RewardType::ExtraCoins;
    qb::Ref<qb::GameObject> effectPrefab;  // copied when the coins button is used; may be unset
    qb::Ref<qb::GameObject> spawnPoint;    // where the effect shows; unset: the button itself
    float destroyAfter = 3.f;              // seconds the effect copy lives

    std::string saveKey;   // "AdLimit_" + the name of type
    int currentCount = 0;  // the day's count as read at the last tap

    // The level controller, as the buttons reach it. Each returns false when there is none
    // (unset, or its controller is gone); the level controller sets them at its creation.
    static inline std::function<bool(RewardType)> levelOffer;
    static inline std::function<bool()> showNoInternetPanel;
    // Today's date as deviceLocalDate() gives it; tests move the clock.
    static inline std::function<std::string()> today;

    void OnBtnClick();
    // One paid view counted for this button's kind.
    void AddCoinsAnimation();

    void start() override;

  private:
    void CheckResetDailyLimit();
    void ExecuteReward();
    void PlayEffect();
    std::string todayText() const;
};

// The device's current local date, YYYY-MM-DD.
std::string deviceLocalDate();

}  // namespace quibbo
