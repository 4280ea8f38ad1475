#pragma once
// RunnerHud: the runner's start, pause and end.
//
// Start: every run, and every resume from the pause panel, begins with "3, 2, 1": game time
// stands still (the hero, the track and the ants wait, and steering is ignored) while
// `countdown` shows each number for kCountStep seconds of real time; then time runs.
// pause() stops game time (and a countdown under way) and shows pausePanel; resume() hides it
// and counts down again.
//
// End: when the camera's die effect stops the run (runStopped, hooked by the scene), the
// hazard that hit the hero (told by its RunnerHazard) pulses and `hitBanner` says what it was,
// for kResultDelay seconds of real time; then the result panel shows the stars of this run,
// what hit the hero, the best run so far ("RunnerBestStars", raised when beaten) and whether
// this run is the new best; the run joins the leaderboard's best runs with today's date, and
// the store is saved at once. runAgain() starts a fresh run, goHome() goes back to "Start";
// both put game time back to normal.

#include <string>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace quibbo {

class LayerGenerator;

class RunnerHud : public qb::Behaviour<RunnerHud> {
  public:
    static constexpr double kCountStep = 0.75;   // real seconds per number of the countdown
    static constexpr double kResultDelay = 1.5;  // real seconds of the hit moment

    qb::Ref<LayerGenerator> layerGenerator;  // counts the run's stars
    qb::Ref<qb::GameObject> scorePanel;      // the in-run bar (stars, pause)
    qb::Ref<qb::GameObject> pausePanel;
    qb::Ref<qb::GameObject> resultPanel;
    qb::Ref<qb::GameObject> countdown;  // shown only while counting
    qb::Ref<qb::Text> countdownText;    // "3", "2", "1"
    qb::Ref<qb::GameObject> hitBanner;  // shown during the hit moment
    qb::Ref<qb::Text> hitBannerText;    // "Ouch! A mixer!"
    qb::Ref<qb::Text> runStarsText;     // on the result panel
    qb::Ref<qb::Text> hitByText;        // "Hit by a mixer"
    qb::Ref<qb::Text> bestStarsText;
    qb::Ref<qb::GameObject> newBestBadge;

    void pause();
    void resume();
    void runStopped();  // once per run; later calls do nothing
    // What hit the hero ("a mixer"), from the hazard's own contact; the first one counts.
    void hitBy(qb::GameObject& hazard, const std::string& what);
    void runAgain();
    void goHome();
    bool countingDown() const { return counting_; }

    void start() override;

  private:
    void startCountdown();
    qb::Routine countDown();
    qb::Routine showResult();
    qb::Routine pulse(qb::Ref<qb::GameObject> hazard);

    bool stopped_ = false;
    bool counting_ = false;
    bool hit_ = false;
    qb::RoutineHandle countdownRoutine_;
    qb::Ref<qb::GameObject> hazard_;
    std::string hitWhat_;
};

}  // namespace quibbo
