#pragma once
// ChooseLevelHandler: loads scenes (a level's, the endless runner's, the start scene) and
// drives the paged level-selection screen (six pages of level buttons, a dot per page, next
// and previous arrows), which opens on the page of the furthest level the player can play.
// Level scenes carry one, with Enabled set, on the GameManager's object.
//
// Loading a level: time scale 1 at once; 1 s of game time later the progress panel shows,
// GameManager::levelToPlay takes the number and its scene loads in the background, the bar
// showing progress / 0.9 (full at 0.9).

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/slider.h"
#include "game/level/level_loader.h"

namespace quibbo {

class ChooseLevelHandler : public qb::Behaviour<ChooseLevelHandler, LevelLoader> {
  public:
    static constexpr int kLastPage = 5;  // the selection screen has six pages
    static constexpr int kLevelsPerPage = 10;

    qb::Ref<qb::GameObject> LevelButton;                // button template kept on the scene object
    qb::Ref<qb::GameObject> buttonsParent;              // kept on the scene object
    qb::Ref<qb::GameObject> ProgressPanel;              // the loading panel
    qb::Ref<qb::Slider> progressBar;                    // loading progress, 0 to 1
    std::vector<qb::Ref<qb::GameObject>> levelHolders;  // pages of level buttons, page 0 first
    std::vector<qb::Ref<qb::GameObject>> dots;          // one per page, same order
    int levelHolderIDX = 0;                             // the page shown, 0 to 5
    qb::Ref<qb::GameObject> nextBTN;
    qb::Ref<qb::GameObject> previousBTN;
    int lastPlayedLevel = 0;  // "Current_Level_Number" (0 when absent), at start
    bool Enabled = false;     // set: no page display (handlers without pages)

    // The first handler that comes to life.
    static inline qb::Ref<ChooseLevelHandler> chooseinstance;

    void loadLevel(int levelnum) override;
    qb::Routine delayLoadLevel(int levelnum);
    qb::Routine loadSceneAsync(std::string name);
    void loadEndlessRunner();  // progress panel at once, "EndlessRunner" in the background
    void backtoStart();        // "Start", 1 s of game time later
    qb::Routine delayBackToStart();
    // -1 one page back, +1 one forward, within pages 0 to 5; shows the page in any case.
    void goForward_BackwordInLevels(int moveDirection);
    // Shows page idx and its dot alone; hides the previous arrow on page 0 and the next arrow
    // on the last page, shows both in between.
    void navigateInLeveles(int idx);
    void Maxmanagerneeded() {}

    void awake() override;
    void start() override;
};

}  // namespace quibbo
