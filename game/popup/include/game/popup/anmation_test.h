#pragma once
// AnmationTest: the coin popup every coin reward plays. StartRotate shows the celebration
// objects (element 1 carries the spark effect) and the coin text with the music paused, for
// XTime seconds; StopRotate, run by name, hides them and starts the music again.
//
// The first popup created while none is alive claims `instance`. Every popup's creation pays
// a new player's starting balance ("TotalCoins" = 50, saved at once) when the store has none;
// a balance kept only under "Coins" is copied instead.
// Failures inside the operations are caught and logged as errors; they never reach callers.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quibbo {

class AnmationTest : public qb::Behaviour<AnmationTest> {
  public:
    // Process-wide, for the life of the run. DailyRewardAD plays only while it is true; the
    // ad buttons, the wheel's payment and the level's extra coins set it.
    static inline bool allowAnimation = false;
    static inline qb::Ref<AnmationTest> instance;

    std::vector<qb::Ref<qb::GameObject>> gameObjects;  // element 1: the spark effect
    float XTime = 1.f;                                 // seconds the popup plays
    qb::Ref<qb::Text> coinsValue;                      // "+" and the amount; may be absent

    void StartRotate();
    void StopRotate();
    void FortuneWheelSound();
    void DailyRewardAD();
    void ShowCoinsAmount(const std::string& amount);

    void awake() override;

  private:
    void playCelebration();
};

}  // namespace quibbo
