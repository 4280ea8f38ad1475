#pragma once
// StartMenuAnimator: slides the start scene's four panels. Each slide starts two tweens of
// the panels' anchored positions (canvas units) at once, screenMovingTime seconds long, with
// the default easing except the settings panel coming in from the main menu, which flashes.
// The main menu leaves upward (0, 2810), the settings panel to the left (-1368, 0), the
// leaderboard to the right (1368, 0) and the about panel downward (0, -2810); the one shown
// stands at (0, 0).

#include <string>

#include "engine/core/component.h"
#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace quibbo {

class StartMenuAnimator : public qb::Behaviour<StartMenuAnimator> {
  public:
    qb::Ref<qb::RectTransform> mainMenu;
    qb::Ref<qb::RectTransform> setting;
    qb::Ref<qb::RectTransform> about;
    qb::Ref<qb::RectTransform> leaderBoards;
    float screenMovingTime = 0.5f;

    void viewSettingFromMainMenu();
    void viewLeaderFromMainMenu();
    void viewMainFromSetting();
    void viewMainFromLeaderBoard();
    void viewAboutFromSetting();
    void viewSettingFromAbout();
    // Opens `url` as it is, at once, through the device.
    void openExternalLink(const std::string& url);

  private:
    void slide(const qb::Ref<qb::RectTransform>& panel, glm::vec2 to, bool flash = false);
};

}  // namespace quibbo
