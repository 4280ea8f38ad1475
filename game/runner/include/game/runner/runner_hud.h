#pragma once
// RunnerHud: the runner's pause and its end. pause() stops game time and shows pausePanel;
// resume() hides it and starts time again. When the camera's die effect stops the run
// (runStopped, hooked by the scene), the result panel shows a moment later, in real time: the
// stars of this run, the best run so far ("RunnerBestStars", raised when beaten) and whether
// this run is the new best; the run joins the leaderboard's best runs with today's date, and the
// store is saved at once. runAgain() starts a fresh run, goHome() goes
// back to "Start"; both put game time back to normal.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace quibbo {

class LayerGenerator;

class RunnerHud : public qb::Behaviour<RunnerHud> {
  public:
    static constexpr double kResultDelay = 1.2;  // real seconds after the run stops

    qb::Ref<LayerGenerator> layerGenerator;  // counts the run's stars
    qb::Ref<qb::GameObject> scorePanel;      // the in-run bar (stars, pause)
    qb::Ref<qb::GameObject> pausePanel;
    qb::Ref<qb::GameObject> resultPanel;
    qb::Ref<qb::Text> runStarsText;  // on the result panel
    qb::Ref<qb::Text> bestStarsText;
    qb::Ref<qb::GameObject> newBestBadge;

    void pause();
    void resume();
    void runStopped();  // once per run; later calls do nothing
    void runAgain();
    void goHome();

  private:
    qb::Routine showResult();
    bool stopped_ = false;
};

}  // namespace quibbo
