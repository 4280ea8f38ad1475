#pragma once
// GameManager: one attempt at one level, from the first frame to its result. It records where
// the hero starts, counts stars, turns the cake into the win panel (score, stars, progress,
// wins towards the fortune wheel) and a death into the lose panel, and moves on to the next
// level, the same level or the start scene.
//
// Timing: the win screen follows the cake by 1 s of game time (delayed call "Show_WinScreen");
// the lose panel follows a death by `delay` s of real time and then stops the game (time
// scale 0); restart (1 s) and home (0.5 s) wait in real time, so they work while stopped.

#include <vector>

#include <glm/vec3.hpp>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/level/death_cause.h"
#include "game/popup/anmation_test.h"
#include "game/rewards/ad_button.h"
#include "game/services/rewarded_ads.h"

namespace quibbo {

class LevelLoader;

class GameManager : public qb::Behaviour<GameManager> {
  public:
    // Scene references; each is tested before use.
    qb::Ref<qb::GameObject> noInternetPanel;
    qb::Ref<qb::GameObject> nexetLevelPanel;  // the win panel
    qb::Ref<qb::GameObject> extraCoinsBtn;    // shown on a three-star win
    qb::Ref<qb::GameObject> extraStarBtn;     // shown on a two-star win
    qb::Ref<qb::GameObject> youLosePanel;
    qb::Ref<qb::Text> loseReasonText;  // the lose panel's line naming what ended the attempt
    qb::Ref<qb::GameObject> winStars;  // template of the win-stars animation, copied per win
    qb::Ref<qb::GameObject> spinTheWeelPanel;
    qb::Ref<qb::GameObject> finalePanel;  // the game's end, after the last level
    qb::Ref<qb::GameObject> scorePanel;   // the in-play HUD panel
    qb::Ref<qb::GameObject> notEnoughCoins;
    qb::Ref<qb::Image> winStars2;  // the extra-star picture, faded out before the first frame
    qb::Ref<qb::Slider> winingSlider;
    qb::Ref<qb::Text> scoreText;
    qb::Ref<qb::RectTransform> winStarsholder;  // parent of the win-stars copy
    qb::Ref<qb::ParticleSystem> ExtraStarParticle;
    qb::Ref<qb::GameObject> explosion;  // template, copied where the hero dies
    qb::Ref<qb::Camera> mainCamera;     // unset: the main camera, before the first frame

    int winsNeededForWheel = 10;
    qb::Ref<LevelLoader> chooseLevelHandler;  // the ChooseLevelHandler on this object, at creation
    int LastActiveLevele = 1;                 // "Current_Level_Number", at creation

    // The level being played, 1-based; set by level loading, kept for the whole run.
    static inline int levelToPlay = 1;

    int currentlevelCollectedStars = 0;
    bool semaphore = true;  // the win panel may still be built
    // The cake was reached: the attempt is decided, the hero takes no more input and a
    // second touch of the cake counts nothing.
    bool cakeReached = false;
    float delay = 0.25f;  // seconds of real time between a death and the lose panel
    float fov = 60.f;     // the camera's field of view before the first frame (degrees)

    // The level's manager; null once the manager of an earlier scene is gone.
    static inline qb::Ref<GameManager> Instance;

    int winingCounter = 0;  // "WiningSlider", at creation
    int score = 0;          // score of the last win
    bool isLoading = false;
    qb::Ref<qb::GameObject> player;                   // the active object tagged "Player"
    glm::vec3 playerPosition{0.f};                    // world position at the start
    glm::vec3 playerScale{1.f};                       // local scale at the start
    std::vector<qb::Ref<AnmationTest>> anmationTest;  // the scene's coin popups, at extra coins

    // Result offers (see game_manager_offers.cpp). The three ad offers test the network
    // (offline: noInternetPanel), register their success handler on
    // RewardedAds::OnRewardSuccess exactly once, and ask RewardedAds for an ad; the handler
    // removes itself, then grants the reward. Handlers still registered when the manager
    // goes are removed with it.
    static constexpr int kContinueCost = 7;  // coins; the wallet must hold as many
    // Coins of the extra-coins offer: the ones every paid view brings (RewardedAds).
    static constexpr int kExtraCoins = RewardedAds::kCoinsPerView;
    static constexpr float kExtraStarFade = 2.f;  // seconds of the extra star's fade-in
    void AddExtraCoins();
    void HandleExtraCoinsSuccess();
    void GiveExtraCoins();
    void AddExtraStar();
    void HandleExtraStarSuccess();
    void GiveExtraStar();
    void SkipByAd();
    void HandleSkipSuccess();
    // Pays kContinueCost from the wallet and puts the hero back at its start, playing again
    // (a cake reached before the death no longer counts: its win screen is called off); the
    // pressed button stays disabled, so one loaded level is continued once.
    void OnContinuePressed();
    // Closes the two message panels.
    void ExitAds();

    // A star was taken: one more star and one step of the HUD bar.
    void increaseStarsNum();
    // The cake was reached with two or more stars: a bar step, the win screen 1 s later;
    // once per attempt.
    void viewNextLevelPanel();
    void Show_WinScreen();
    // Fortune-wheel progress of the win screen.
    void WinSlider();
    // A death by `cause`: explosion, hero hidden ("Player Died"), the cause's line on the lose
    // panel, which shows `delay` s of real time later.
    void viewYouLosePanel(DeathCause cause);
    qb::Routine delayViewYouLosePanel();
    // Buttons.
    void LoadNextLevel();  // once per scene
    void RestartLevel();
    void loadStartScene();
    void HomeBTN_WinScreen();

    int GetCollectedStars() const { return currentlevelCollectedStars; }
    // Stars of this attempt times the points per star of `levelNUM`.
    int calculateScore(int levelNUM) const;

    void awake() override;
    void start() override;
    void onDestroy() override;

  private:
    void playLoseSound();
    // The level after this one opens when this one is the furthest unlocked (or beyond it).
    void unlockNextLevel();
    // The level after this one; after the last level (there is no 51) the finale panel, or the
    // start scene without one.
    void playTheLevelAfter();
    bool networkReachable();
    void askForAd(const char* handlerName, void (GameManager::*handler)(), bool logMissing);
    void connectAdButtons();
    void findPlayer();
    qb::Routine lookForPlayerAgain();
    qb::Routine delayLoadScene(double realSeconds, std::string sceneName);
};

}  // namespace quibbo
