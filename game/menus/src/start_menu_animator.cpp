/*
 * Slides the start scene's panels in pairs: each view method sends one panel to its parking place
 * and brings another to the centre, both through slide. Opening a link stands apart and goes
 * straight to the device.
 */
#include "game/menus/start_menu_animator.h"

#include "engine/device/device.h"
#include "engine/tween/tween.h"

namespace quibbo {

namespace {
constexpr glm::vec2 kShown{0.f, 0.f};
constexpr glm::vec2 kAbove{0.f, 2810.f};
constexpr glm::vec2 kBelow{0.f, -2810.f};
constexpr glm::vec2 kLeft{-1368.f, 0.f};
constexpr glm::vec2 kRight{1368.f, 0.f};
}  // namespace

void StartMenuAnimator::slide(const qb::Ref<qb::RectTransform>& panel, glm::vec2 to, bool flash) {
    // An unset panel is skipped, while the other one of the pair still moves.
    if (!panel) return;
    qb::Tween move = qb::tween::anchorMove(*panel, to, screenMovingTime);
    if (flash) move.setEase(qb::Ease::Flash);
}

void StartMenuAnimator::viewSettingFromMainMenu() {
    slide(mainMenu, kAbove);
    slide(setting, kShown, true);
}

void StartMenuAnimator::viewLeaderFromMainMenu() {
    slide(mainMenu, kAbove);
    slide(leaderBoards, kShown);
}

void StartMenuAnimator::viewMainFromSetting() {
    slide(mainMenu, kShown);
    slide(setting, kLeft);
}

void StartMenuAnimator::viewMainFromLeaderBoard() {
    slide(mainMenu, kShown);
    slide(leaderBoards, kRight);
}

void StartMenuAnimator::viewAboutFromSetting() {
    // Parks on the left as in viewMainFromSetting, so the settings panel comes back from the same
    // side whichever panel it is opened from.
    slide(setting, kLeft);
    slide(about, kShown);
}

void StartMenuAnimator::viewSettingFromAbout() {
    slide(setting, kShown);
    slide(about, kBelow);
}

void StartMenuAnimator::openExternalLink(const std::string& url) {
    qb::device().openURL(url);
}

}  // namespace quibbo
