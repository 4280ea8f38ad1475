#pragma once
// LevelChooseInitializer: sits above one page of level buttons. Before the first frame it
// goes through the active LevelButtons below it in hierarchy order, giving the n-th one the
// level idx + n: open when the stored "Current_Level_Number" is at least that level, and the
// stars stored in "Level<level>CollectedStars".

#include "engine/core/component.h"

namespace quibbo {

class LevelChooseInitializer : public qb::Behaviour<LevelChooseInitializer> {
  public:
    int idx = 1;  // level of the first button below; counts up while the buttons are filled
    int lastPlayedLevel = 0;

    bool checkIfLevelOpen(int num) const { return lastPlayedLevel >= num; }

    void start() override;
};

}  // namespace quibbo
