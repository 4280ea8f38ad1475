#pragma once
// AdButton: a level button that offers a reward for a rewarded advertisement, at most
// DAILY_LIMIT times a day per kind. It checks the connection and the day's count, then hands
// the offer to the level controller (through levelOffer, which the controller sets), which
// shows the ad and grants the reward. The count of the button's own kind rises only when an ad
// pays (AddCoinsAnimation on awaitingView, called by the ad service through the scene's hook).
//
// A button whose kind has had its five today greys out (not interactable) and its label says
// spentText in place of the offer; it is looked at again whenever its object becomes active and
// whenever a view of its kind pays.
//
// Saved: saveKey + "_Count" (the day's paid views) and saveKey + "_LastDate" (the latest local
// date the button has seen, YYYY-MM-DD: the count starts again only on a later one); both
// saved at once when written.

#include <functional>
#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"
#include "game/rewards/reward_type.h"

namespace quibbo {

class AdButton : public qb::Behaviour<AdButton> {
  public:
    static constexpr int DAILY_LIMIT = 5;

    RewardType type = RewardType::ExtraCoins;
    qb::Ref<qb::GameObject> effectPrefab;  // copied when the coins button is used; may be unset
    qb::Ref<qb::GameObject> spawnPoint;    // where the effect shows; unset: the button itself
    float destroyAfter = 3.f;              // seconds the effect copy lives
    qb::Ref<qb::Text> label;               // the button's caption; may be unset
    std::string spentText = "Come back tomorrow";

    std::string saveKey;   // "AdLimit_" + the name of type
    int currentCount = 0;  // the day's count as read at the last tap

    // The level controller, as the buttons reach it. Each returns false when there is none
    // (unset, or its controller is gone); the level controller sets them at its creation.
    static inline std::function<bool(RewardType)> levelOffer;
    static inline std::function<bool()> showNoInternetPanel;
    // Today's date as deviceLocalDate() gives it; tests move the clock.
    static inline std::function<std::string()> today;
    // The button that handed an offer over last: the next paid view answers it and counts on
    // its kind (AddCoinsAnimation clears it).
    static inline qb::Ref<AdButton> awaitingView;

    void OnBtnClick();
    // One paid view counted for this button's kind.
    void AddCoinsAnimation();

    void onEnable() override;
    void start() override;

  private:
    void CheckResetDailyLimit();
    void showDailyLimit();
    void ExecuteReward();
    void PlayEffect();
    std::string todayText() const;

    std::string offerText_;  // the label's own text, while spentText shows
};

// The device's current local date, YYYY-MM-DD.
std::string deviceLocalDate();

}  // namespace quibbo
