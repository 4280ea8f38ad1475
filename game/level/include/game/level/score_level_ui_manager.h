#pragma once
// ScoreLevelUIManager: the level HUD on the object "Levels_Canvas". Level captions, the star
// progress bar (each step adds 2k to "Score" and lights a HUD star 1 s later), pause and
// resume, popup closing, quit, and the public pauseFlag that locks the hero's input.
// All delays are game time. The app going to the background pauses a level under way at once.

#include <vector>

#include "engine/anim/particle_system.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/rewards/ad_button.h"

namespace quibbo {

class ScoreLevelUIManager : public qb::Behaviour<ScoreLevelUIManager> {
  public:
    qb::Ref<qb::GameObject> scorePanel;
    qb::Ref<qb::GameObject> pausePanel;
    qb::Ref<qb::Slider> progressBar;                   // its maximum is set by the scene
    std::vector<qb::Ref<qb::GameObject>> activeStars;  // HUD stars, lit one per bar step
    // One burst per HUD star, same order; lighting star k activates entry k's object and plays.
    std::vector<qb::Ref<qb::ParticleSystem>> particles;
    qb::Ref<qb::Text> currentLevelTxt;  // the level being played (levelToPlay)
    qb::Ref<qb::Text> nextLevelTxt;     // the level being played + 1
    float fillSpeed = 0.5f;             // bar units per second
    float targetProgress = 0.f;         // bar steps so far in this scene
    qb::Ref<qb::Text> text;             // the pause caption: first text below pausePanel, at start
    bool pauseFlag = false;             // the hero ignores input while set
    float delay = 0.1f;                // seconds of game time before pause, resume or a popup close
    qb::Ref<AdButton> freeCoinsOffer;  // the pause panel's free coins (an ExtraCoins offer)

    // The newest HUD; null once its scene is gone.
    static inline qb::Ref<ScoreLevelUIManager> instance;

    int index = 0;  // the next HUD star to light

    void AddToProgressBar();
    void pause();
    qb::Routine delayPause();
    void play();  // time scale 1 at once; panels and input back after `delay`
    qb::Routine delayPlay();
    void close();  // saves the store, then quits the application
    bool getPauseFalge() const { return pauseFlag; }
    void setPauseFlag(bool val) { pauseFlag = val; }
    void closePopup(qb::GameObject& obj);  // hides obj after `delay`
    void ResetActiveStars();
    // Without a rewarded-ad service, logs that it is missing; else taps freeCoinsOffer, whose
    // video pays 10 coins at its end, within the extra coins' five a day.
    void WatchAdForFreeCoins();

    void awake() override;
    void start() override;
    void update() override;
    // Going to the background (focus lost, minimised, a phone's home screen) mid-play pauses at
    // once, as the pause button does, and cancels a pause or resume still waiting its `delay`:
    // the player comes back to the pause panel and resumes. A pause already up, and a result
    // shown or decided (the cake reached, the hero gone), are left as they are.
    void onApplicationPause(bool paused) override;

  private:
    void stopTheGame();  // the pause itself: caption, input lock, panels, time scale 0
    bool resultShownOrDecided() const;
    qb::Routine lightNextStar();
    qb::Routine delayClosePopup(qb::Ref<qb::GameObject> obj);

    qb::RoutineHandle pausing_;   // delayPause, while it waits
    qb::RoutineHandle resuming_;  // delayPlay, while it waits
};

}  // namespace quibbo
