#pragma once
// MainMenuController: a button action that goes back to the start scene at once.

#include <string>

#include "engine/core/component.h"

namespace quibbo {

class MainMenuController : public qb::Behaviour<MainMenuController> {
  public:
    std::string mainMenuSceneName = "Start";

    void GoToStartMenu();  // loads mainMenuSceneName, not in the background
};

}  // namespace quibbo
