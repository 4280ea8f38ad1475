#pragma once
// What must hold of the save after every frame, whatever the player does: coins change only
// through rewards (up) and spends (down by a price), never below 0; a level's stars stay 0 to
// 3; "Current_Level_Number" never falls.

#include <map>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"

namespace qb::tools {

class SaveInvariants {
  public:
    // The problems of `now` on its own and against the save after the previous frame.
    std::vector<std::string> check(const std::vector<PrefEntry>& now);

  private:
    std::map<std::string, std::string> last_;
};

}  // namespace qb::tools
