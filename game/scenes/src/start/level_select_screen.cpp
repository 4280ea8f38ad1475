// The level-selection screen (pages of level buttons, dots, arrows) and the loading panel.
#include <array>
#include <string>

#include "engine/ui/layer_group.h"
#include "game/art/icons.h"
#include "game/menus/level_button.h"
#include "game/menus/level_choose_initializer.h"
#include "game/progress/stored_numbers.h"
#include "kit/menu_audio.h"
#include "kit/menu_binding.h"
#include "start/start_menu_parts.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// kLastPage is a zero-based index, hence the + 1.
constexpr int kPages = ChooseLevelHandler::kLastPage + 1;
constexpr int kLevelsPerPage = 10;
constexpr int kColumns = 2;
constexpr glm::vec2 kButtonSize{500.f, 300.f};
// Distance from centre to centre, so the gaps between buttons are 560 - 500 = 60 across and 330 -
// 300 = 30 down.
constexpr glm::vec2 kButtonSpacing{560.f, 330.f};
constexpr float kDotsY = -930.f;
// One tint per page, by page index. More colours than pages would not compile; with fewer, the
// last pages would be left without a tint of their own.
constexpr std::array<glm::vec4, kPages> kPageColours{
    colour::kSky, colour::kPink, colour::kMint, colour::kLavender, colour::kCoral, colour::kButter};
constexpr glm::vec4 kLockShade{0.231f, 0.184f, 0.290f, 0.8f};

// `screen` stops taking taps once an open level is tapped: its load is on the way.
void levelButton(qb::Transform& page, int level, glm::vec2 at, glm::vec4 tint,
                 qb::LayerGroup& screen) {
    qb::Button& face =
        widgets::candyButton(page, "Level" + std::to_string(level), Place::centre(at, kButtonSize),
                             widgets::ButtonStyle::labelled(tint, {}, "0", 110.f));
    qb::Transform& b = face.transform();
    auto& levelButton = face.gameObject().addComponent<LevelButton>();
    levelButton._LevelNumber = level;
    // The listener holds the group through a Ref and tests it before use, so a press does nothing
    // to a group that is gone. Whether the level is open is read at the moment of the press, not
    // when the button is built, so a tap on a locked level leaves the screen usable.
    const qb::Ref<qb::LayerGroup> taps = &screen;
    face.onClick.addListener(callWith(levelButton, [taps](LevelButton& pressed) {
        if (pressed._IsOpened && taps) taps->interactable = false;
    }));
    // The number moves up by 40 to make room for the stars at y = -80. Without a "Label" child,
    // LevelNumTxt is simply left unset.
    if (qb::Transform* label = b.find("Label")) {
        label->gameObject().getComponent<qb::RectTransform>()->setAnchoredPosition({0.f, 40.f});
        levelButton.LevelNumTxt = label->gameObject().getComponent<qb::Text>();
    }
    // Slots sit at x = -105, 0 and 105. Each has an empty star that stays, and on the same spot a
    // filled one that starts hidden; only the filled ones go into _StarsImg, from left to right,
    // so index 0 is the first star.
    for (int s = 0; s < 3; ++s) {
        const Place spot = Place::centre({(s - 1) * 105.f, -80.f}, {90.f, 90.f});
        widgets::star(b, "StarSlot" + std::to_string(s + 1), spot, false);
        qb::Image& star = widgets::star(b, "Star" + std::to_string(s + 1), spot, true);
        star.gameObject().setActive(false);
        levelButton._StarsImg.push_back(&star.gameObject());
    }
    // Added after the number and the stars so that it covers them; the shade is 80% opaque and
    // lets the button show through. It starts hidden, and LockImg gives the LevelButton the means
    // to show it.
    qb::GameObject& lock = widgets::panel(b, "Lock", Place::fill(6.f), kLockShade);
    widgets::image(lock.transform(), "LockIcon", Place::centre({0.f, 10.f}, {150.f, 150.f}),
                   icon::kLock);
    lock.setActive(false);
    levelButton.LockImg = &lock;
}

// Makes one page with its ten buttons. Levels count from 1, so page index 0 starts at level 1 and
// index 2 at level 21; the initializer gets that same first number.
qb::GameObject& page(qb::Transform& card, int index, qb::LayerGroup& screen) {
    qb::GameObject& page = widgets::element(card, "LevelPage" + std::to_string(index + 1),
                                            Place::centre({0.f, 60.f}, {1160.f, 1700.f}));
    const int first = index * kLevelsPerPage + 1;
    page.addComponent<LevelChooseInitializer>().idx = first;
    for (int i = 0; i < kLevelsPerPage; ++i) {
        const int row = i / kColumns;
        const int column = i % kColumns;
        // Column 0 lies left of the centre and row 2 on it. The first button lands at (-280, 660),
        // the tenth, with row 4 and column 1, at (280, -660).
        const glm::vec2 at{(column - 0.5f) * kButtonSpacing.x, (2 - row) * kButtonSpacing.y};
        levelButton(page.transform(), first + i, at, kPageColours[index], screen);
    }
    // The last page holds more buttons than the game has levels: rather than a page of locks
    // that never open, it says so.
    if (first > kLastLevel) {
        // Only a page whose first level is already past kLastLevel gets the note; one that holds
        // the last level and some beyond it keeps its plain buttons. The ten buttons are still
        // made, and the note, added after them, covers the page.
        qb::GameObject& note =
            widgets::panel(page.transform(), "MoreLevelsNote", Place::fill(), colour::kCream);
        widgets::star(note.transform(), "MoreLevelsStar",
                      Place::centre({0.f, 250.f}, {320.f, 320.f}), true);
        widgets::caption(note.transform(), "MoreLevelsText",
                         Place::centre({0.f, -150.f}, {1000.f, 300.f}),
                         "More levels are on their way!\n\nCan you take all 150 stars?", 70.f);
    }
    return page;
}
}  // namespace

// Builds the whole screen and fills in the ChooseLevelHandler from parts, then returns the screen
// hidden for the caller to open. Pages and dots are appended to the handler's lists, so a second
// call with the same handler would double them.
qb::GameObject& levelSelect(qb::Transform& canvas, const Parts& parts) {
    qb::GameObject& screen = widgets::element(canvas, "LevelSelect", Place::fill());
    // The group sits on the screen's root, so that one switch stops the taps on all pages, the
    // arrows and the close button together.
    auto& taps = screen.addComponent<qb::LayerGroup>();
    widgets::dimLayer(screen.transform(), "LevelSelectDim");
    qb::GameObject& cardObject = widgets::panel(screen.transform(), "LevelSelectCard",
                                                Place::centre({0.f, 40.f}, {1280.f, 2420.f}));
    qb::Transform& card = cardObject.transform();
    widgets::caption(card, "LevelSelectTitle", Place::at({0.5f, 1.f}, {0.f, -60.f}, {900.f, 160.f}),
                     "Choose a Level", 110.f);
    qb::Button& back = widgets::candyButton(
        card, "LevelSelectBackButton", Place::at({1.f, 1.f}, {-40.f, -40.f}, {170.f, 170.f}),
        widgets::ButtonStyle::roundIcon(colour::kPink, icon::kClose));
    back.onClick.addListener(callWith(screen, [](qb::GameObject& o) { o.setActive(false); }));
    back.isCancel = true;

    ChooseLevelHandler& levels = parts.levels;
    // levelHolders and dots grow in step, so one page index serves for both. With six pages the
    // dots run from x = -225 to 225 in steps of 90. The empty slot stays in place below; only the
    // filled dot is given to the handler.
    for (int p = 0; p < kPages; ++p) {
        levels.levelHolders.push_back(&page(card, p, taps));
        const Place spot = Place::centre({(p - (kPages - 1) * 0.5f) * 90.f, kDotsY}, {60.f, 60.f});
        widgets::image(card, "DotSlot" + std::to_string(p + 1), spot, icon::kDotEmpty,
                       colour::kInk);
        levels.dots.push_back(&widgets::image(card, "Dot" + std::to_string(p + 1), spot,
                                              icon::kDotFilled, colour::kPink)
                                   .gameObject());
    }
    // The arrows only pass a step of -1 or 1; the current page is kept by the handler, not here.
    // At x = -470 and 470 they stand clear of the row of dots.
    qb::Button& previous = widgets::candyButton(
        card, "PreviousButton", Place::centre({-470.f, kDotsY}, {170.f, 170.f}),
        widgets::ButtonStyle::roundIcon(colour::kSky, icon::kArrowLeft));
    previous.onClick.addListener(
        callWith(levels, [](ChooseLevelHandler& h) { h.goForward_BackwordInLevels(-1); }));
    qb::Button& next =
        widgets::candyButton(card, "NextButton", Place::centre({470.f, kDotsY}, {170.f, 170.f}),
                             widgets::ButtonStyle::roundIcon(colour::kSky, icon::kArrowRight));
    next.onClick.addListener(
        callWith(levels, [](ChooseLevelHandler& h) { h.goForward_BackwordInLevels(1); }));
    levels.previousBTN = &previous.gameObject();
    levels.nextBTN = &next.gameObject();
    widgets::caption(card, "SwipeHint", Place::centre({0.f, kDotsY - 150.f}, {1000.f, 80.f}),
                     "Swipe or tap the arrows", 54.f);

    screen.setActive(false);
    return screen;
}

// The panel hangs on the canvas and not inside the level screen, so it can be shown whether or not
// that screen is open. The handler gets both the panel and its bar, and the panel starts hidden.
void loadingPanel(qb::Transform& canvas, const Parts& parts) {
    qb::GameObject& panel = widgets::element(canvas, "ProgressPanel", Place::fill());
    widgets::dimLayer(panel.transform(), "ProgressDim");
    qb::GameObject& card = widgets::panel(panel.transform(), "ProgressCard",
                                          Place::centre({0.f, 0.f}, {1000.f, 520.f}));
    widgets::caption(card.transform(), "LoadingText", Place::centre({0.f, 110.f}, {800.f, 140.f}),
                     "Loading...", 100.f);
    qb::Slider& bar =
        widgets::slider(card.transform(), "LoadingBar", Place::centre({0.f, -90.f}, {760.f, 80.f}),
                        widgets::SliderStyle::progress(colour::kMint));
    parts.levels.ProgressPanel = &panel;
    parts.levels.progressBar = &bar;
    panel.setActive(false);
}

}  // namespace quibbo::start_menu
