#pragma once
// StartSceneManager: the start scene's controller, on the object "Choose Level Manager" beside
// its ChooseLevelHandler. Buttons and sliders of the menu call its public operations.
//
// Before the first frame: it writes the first-run defaults that are missing
// (first_run_defaults.h) and shows the stored volumes on the sliders, the coin caption and the
// vibration picture. Every frame the caption follows the coin balance (coin_balance.h). While
// `cheat` is set, key A sets the balance to 70, a test hook of the game's design: the scene
// sets it from cheatsAllowed, which only a debug build's --cheats raises.
//
// Menu actions wait delayTime seconds of game time first; loading a level waits one more
// fixed second: play loads the tutorial 1 s after the first tap, the stored level's scene 2 s
// after later ones.

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace quibbo {

class StartSceneManager : public qb::Behaviour<StartSceneManager> {
  public:
    qb::Ref<qb::Button> vibrateBTN;  // may be absent; its Image shows the state
    std::string vibratedSprite;
    std::string nonVibratedSprite;
    std::string soundOn;  // effects icon for a non-zero / zero effects volume
    std::string SoundOff;
    std::string musicOn;
    std::string musicOff;
    qb::Ref<qb::Image> SoundImg;
    qb::Ref<qb::Image> MusicImg;
    qb::Ref<qb::Slider> music;
    qb::Ref<qb::Slider> sound;  // its object is named "Volume Slider"
    float delayTime = 1.f;      // seconds before a menu action takes effect
    bool cheat = false;         // key A sets the coins to 70
    static inline bool cheatsAllowed = false;
    int pickLevel = 1;
    std::vector<qb::Ref<qb::GameObject>> webglDisableObjects;
    static inline qb::Ref<StartSceneManager> instance;
    qb::Ref<qb::Text> coinsText;  // may be absent
    static inline bool fromHomeScreen = false;

    static constexpr const char* kEffectsSliderName = "Volume Slider";
    static constexpr int kVibrationMilliseconds = 250;

    void startPlay();
    void startEnddlessRunner();
    void openTutorials();
    void activePanel(qb::GameObject* target);
    void deActivePanel(qb::GameObject* target);
    // The effects slider (named "Volume Slider") writes "Volume-Level", any other slider
    // "Music-Level"; the icon, the process-wide volume and SoundsManager follow at once.
    void updateVolume(qb::Slider* slider);
    // 0 when above 0, else 1; then updateVolume.
    void invertVolumeStatus(qb::Slider* slider);
    // Off when on; on, with one 250 ms vibration, when off. Saved at once.
    void toggelVibration();
    void LoadLevel();  // the stored "Current_Level_Number"
    void loadLevel(int levelnum);
    void ShowRewardedAd() { fromHomeScreen = true; }
    void OpenLeaderboard() {}
    void startTestPlay() {}
    void Maxmanagerneeded() {}

    qb::Routine delayStartToPlay();
    qb::Routine startPlayEnddlessRunner();
    qb::Routine delayOpenTutorial();
    qb::Routine delayActivePanel(qb::Ref<qb::GameObject> target);
    qb::Routine delaydeActivePanel(qb::Ref<qb::GameObject> target);
    qb::Routine delayLoadLevel(int levelnum);

    void awake() override;
    void start() override;
    void update() override;

  private:
    void showCoins();
    void cheatCoins();
    void showVibration(bool on);
};

}  // namespace quibbo
