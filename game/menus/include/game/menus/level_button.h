#pragma once
// LevelButton: one level on the selection screen. It shows its number and collected stars,
// or, while locked, the lock in place of the number; when open, a tap asks the handler on "Choose
// Level Manager" to load the level. Its LevelChooseInitializer fills in _IsOpened and
// _CollectedStars before the first frame and calls updateButtonData.

#include <vector>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/ui/text.h"

namespace quibbo {

class ChooseLevelHandler;

class LevelButton : public qb::Behaviour<LevelButton> {
  public:
    static constexpr const char* kHandlerObjectName = "Choose Level Manager";

    int _LevelNumber = 0;     // set by the scene
    int _CollectedStars = 0;  // 0 to 3
    bool _IsOpened = false;
    qb::Ref<ChooseLevelHandler> levelHandler;        // found at creation
    std::vector<qb::Ref<qb::GameObject>> _StarsImg;  // first star first; three expected
    qb::Ref<qb::GameObject> LockImg;
    qb::Ref<qb::Text> LevelNumTxt;

    // Open: the tap loads the level and the lock hides. Closed: the lock shows. Then the
    // first _CollectedStars star images show (the others keep their state).
    void updateButtonData();
    void openLevel();  // the click action

    void awake() override;

  private:
    void showLock(bool locked);  // the lock, or the number
    void attachClick();
    int clickListener_ = 0;
};

}  // namespace quibbo
