// The start scene's sliding panels: settings, about and leaderboard.
#include <memory>

#include "engine/core/engine.h"
#include "engine/device/build_version.h"
#include "engine/ui/layer_group.h"
#include "game/art/icons.h"
#include "game/menus/game_links.h"
#include "game/menus/local_leaderboard.h"
#include "game/menus/parked_panel.h"
#include "game/menus/reduced_motion_switch.h"
#include "game/progress/runner_best_runs.h"
#include "kit/menu_audio.h"
#include "kit/menu_binding.h"
#include "start/start_menu_parts.h"

namespace quibbo::start_menu {

namespace {
using widgets::Place;
namespace colour = widgets::colour;

// Widths and heights are in canvas units. Contents are placed from the card's centre with y
// upwards, so a control stays on the card while it keeps within 600 of the centre sideways and 950
// up or down.
constexpr glm::vec2 kCardSize{1200.f, 1900.f};
constexpr float kClickSpacing = 0.12f;  // seconds between the effects slider's test clicks

// A full-screen rectangle at `offset` with a titled card in the middle, given in `card`.
qb::GameObject& slidingPanel(qb::Transform& canvas, std::string name, glm::vec2 offset,
                             const char* title, glm::vec4 tint, qb::Transform*& card) {
    // The panel keeps its full-screen size and is only shifted, so it covers the whole screen once
    // it has slid back to position zero.
    Place place = Place::fill();
    place.position = offset;
    qb::GameObject& panel = widgets::element(canvas, name, place);
    // A wide screen shows what waits beside the menu, never what waits above or below it.
    if (offset.x != 0.f) {
        // The card reaches 600 from its panel's centre, so a panel parked 1368 to the side has its
        // near edge 768 from the middle of the screen, and a canvas wider than 1536 would show it.
        // The parked position has to equal the offset the panel is built at.
        auto& parked = panel.addComponent<ParkedPanel>();
        parked.parkedAt = offset;
        parked.layer = panel.addComponent<qb::LayerGroup>();
    }
    qb::GameObject& c = widgets::panel(panel.transform(), name + "Card",
                                       Place::centre({0.f, 0.f}, kCardSize), tint);
    widgets::caption(c.transform(), name + "Title",
                     Place::at({0.5f, 1.f}, {0.f, -70.f}, {800.f, 160.f}), title, 120.f);
    // The caller gets two things: the panel, which is what slides, and through `card` the place to
    // put its controls. Contents hung on the panel itself would still slide with it but miss the
    // card's coordinates.
    card = &c.transform();
    return panel;
}

// The button comes back without a click action; each panel binds it to the animator's move that
// leads out of that panel.
qb::Button& backButton(qb::Transform& card, std::string name) {
    qb::Button& back = widgets::candyButton(
        card, std::move(name), Place::at({0.f, 1.f}, {40.f, -50.f}, {170.f, 170.f}),
        widgets::ButtonStyle::roundIcon(colour::kPink, icon::kArrowLeft));
    // Ties the button to going back as well as to a tap.
    back.isCancel = true;
    return back;
}

// A coloured bubble with a white symbol on it; the symbol's own image is the button's, so the
// manager can swap its picture.
qb::Image& symbolButton(qb::Transform& card, std::string name, glm::vec2 at,
                        std::string_view sprite, glm::vec4 bubble) {
    qb::Image& back = widgets::image(card, name + "Bubble", Place::centre(at, {190.f, 190.f}),
                                     icon::kButtonRound, bubble);
    // The symbol takes the plain name and the touches, while the bubble behind it is only a
    // backdrop and gets the name with "Bubble" added.
    qb::Image& symbol =
        widgets::image(back.transform(), name, Place::centre({0.f, 8.f}, {120.f, 120.f}), sprite,
                       colour::kWhite, true);
    // Callers fetch this button from the returned image and use it without a null check, so it
    // must stay on the symbol's own object and not move to the bubble.
    symbol.gameObject().addComponent<qb::Button>();
    return symbol;
}

// A button that opens `url` as it is; hidden when the build has no such page.
void linkButton(qb::Transform& card, const char* name, float y, const char* label, glm::vec4 tint,
                const std::string& url, StartMenuAnimator& animator) {
    qb::Button& button =
        widgets::candyButton(card, name, Place::centre({0.f, y}, {700.f, 190.f}),
                             widgets::ButtonStyle::labelled(tint, {}, label, 70.f));
    // The address is captured by value because the listener runs long after this function, and its
    // `url` reference, are gone.
    button.onClick.addListener(
        callWith(animator, [url](StartMenuAnimator& a) { a.openExternalLink(url); }));
    button.gameObject().setActive(!url.empty());
}

// The caption sits 120 above its slider and shares its centre: for y = 380 the caption is at 500.
// The slider spans -220 to 480 across, which leaves the left of the card free for the round icon
// at -430.
qb::Slider& volumeRow(qb::Transform& card, const char* sliderName, const char* caption, float y,
                      glm::vec4 fill) {
    widgets::caption(card, std::string(sliderName) + " Caption",
                     Place::centre({130.f, y + 120.f}, {720.f, 90.f}), caption, 70.f, colour::kInk,
                     qb::TextAnchor::MiddleLeft);
    return widgets::slider(card, sliderName, Place::centre({130.f, y}, {700.f, 70.f}),
                           widgets::SliderStyle{.fill = fill});
}
}  // namespace

// Builds the panel and also fills in the manager's sliders, icons and pictures, so the manager
// must already exist in `parts`, and a control replaced here must be handed to it again.
qb::GameObject& settings(qb::Transform& canvas, const Parts& parts) {
    qb::Transform* card = nullptr;
    qb::GameObject& panel =
        slidingPanel(canvas, "Settings", {-1368.f, 0.f}, "Settings", colour::kCream, card);
    StartSceneManager& manager = parts.manager;
    widgets::bindClick(backButton(*card, "SettingsBackButton"), parts.animator,
                       &StartMenuAnimator::viewMainFromSetting);

    qb::Slider& music = volumeRow(*card, "Music Slider", "Music", 380.f, colour::kPink);
    // The name comes from the manager's own constant, so the two cannot drift apart in spelling.
    qb::Slider& sound = volumeRow(*card, StartSceneManager::kEffectsSliderName, "Sound effects",
                                  20.f, colour::kMint);
    // The first-run volume, until the stored one is shown.
    music.setValueWithoutNotify(0.5f);
    // Setting the value without notifying keeps this starting position from being taken for a
    // change made by the player.
    sound.setValueWithoutNotify(0.5f);
    manager.music = &music;
    manager.sound = &sound;
    // The listeners below outlive this function, so they hold Refs and check that the manager is
    // still there before calling it.
    const qb::Ref<qb::Slider> musicRef = &music;
    const qb::Ref<qb::Slider> soundRef = &sound;
    const qb::Ref<StartSceneManager> managerRef = &manager;
    // The new value itself is ignored: the manager is given the slider, and both sliders go
    // through the same method.
    music.onValueChanged.addListener([musicRef, managerRef](float) {
        if (managerRef) managerRef->updateVolume(musicRef.get());
    });
    const qb::Ref<qb::AudioSource> click = &parts.click;
    // Shared by two listeners, the slider's and the speaker icon's, which each keep a copy of the
    // pointer and so see one time. Starting at -1 lets the very first change click, even at time
    // 0, since the gap is then at least one second.
    auto lastClick = std::make_shared<double>(-1.0);
    sound.onValueChanged.addListener([soundRef, managerRef, click, lastClick](float) {
        if (!soundRef || !managerRef) return;
        managerRef->updateVolume(soundRef.get());
        // A click at the new volume now and then, so the player hears the setting.
        const double now = managerRef->engine().time().realtimeSinceStartup;
        // The volume is updated first so that the click is heard at the new setting. With changes
        // at 5.00, 5.05 and 5.13 seconds, the first and last click and the middle one is skipped.
        // A skipped change leaves the stored time alone, so a long steady drag still clicks
        // regularly.
        if (click && click->isActiveAndEnabled() && now - *lastClick >= kClickSpacing) {
            *lastClick = now;
            click->playOneShot(click->clip);
        }
    });

    manager.musicOn = icon::kMusicOn;
    manager.musicOff = icon::kMusicOff;
    manager.soundOn = icon::kSpeakerOn;
    manager.SoundOff = icon::kSpeakerOff;
    qb::Image& musicIcon =
        symbolButton(*card, "MusicIcon", {-430.f, 380.f}, icon::kMusicOn, colour::kPink);
    qb::Image& soundIcon =
        symbolButton(*card, "SoundIcon", {-430.f, 20.f}, icon::kSpeakerOn, colour::kMint);
    // The manager gets the symbols, not the bubbles, so swapping a picture leaves the coloured
    // backdrop as it is.
    manager.MusicImg = &musicIcon;
    manager.SoundImg = &soundIcon;
    musicIcon.getComponent<qb::Button>()->onClick.addListener(callWith(
        manager, [musicRef](StartSceneManager& m) { m.invertVolumeStatus(musicRef.get()); }));
    // The icon's own tap cue speaks for the change it makes: no test click on top.
    soundIcon.getComponent<qb::Button>()->onClick.addListener(
        callWith(manager, [soundRef, lastClick](StartSceneManager& m) {
            *lastClick = m.engine().time().realtimeSinceStartup;
            // The time has to be stamped before this call. If the call moves the slider, the
            // slider's listener runs inside it, finds a gap near 0, which is under 0.12, and stays
            // quiet.
            m.invertVolumeStatus(soundRef.get());
        }));

    widgets::caption(*card, "VibrationCaption", Place::centre({-120.f, -330.f}, {560.f, 110.f}),
                     "Vibration", 70.f, colour::kInk, qb::TextAnchor::MiddleLeft);
    manager.vibratedSprite = icon::kVibrationOn;
    manager.nonVibratedSprite = icon::kVibrationOff;
    qb::Image& vibration = symbolButton(*card, "VibrationButton", {330.f, -330.f},
                                        icon::kVibrationOn, colour::kButter);
    auto& vibrate = *vibration.getComponent<qb::Button>();
    manager.vibrateBTN = &vibrate;
    widgets::bindClick(vibrate, manager, &StartSceneManager::toggelVibration);

    // Turns off the camera's zoom on a hit and the hero's wobble, for players they unsettle.
    widgets::caption(*card, "ReducedMotionCaption", Place::centre({-120.f, -560.f}, {560.f, 110.f}),
                     "Reduced motion", 70.f, colour::kInk, qb::TextAnchor::MiddleLeft);
    qb::Button& motion = widgets::candyButton(
        *card, "ReducedMotionButton", Place::centre({330.f, -560.f}, {230.f, 170.f}),
        widgets::ButtonStyle::labelled(colour::kSky, {}, "Off", 64.f));
    auto& motionSwitch = motion.gameObject().addComponent<ReducedMotionSwitch>();
    // The switch is given the button's own label to work with. The search relies on the button
    // having been built with a text, here "Off".
    motionSwitch.state = motion.gameObject().getComponentInChildren<qb::Text>();
    widgets::bindClick(motion, motionSwitch, &ReducedMotionSwitch::toggle);

    // The lowest control on the card: it spans -900 to -700, which leaves 50 above the card's
    // bottom edge at -950.
    widgets::bindClick(
        widgets::candyButton(*card, "AboutButton", Place::centre({0.f, -800.f}, {640.f, 200.f}),
                             widgets::ButtonStyle::labelled(colour::kLavender, {}, "About")),
        parts.animator, &StartMenuAnimator::viewAboutFromSetting);
    return panel;
}

// This panel is reached from the settings and its back button returns there, not to the main menu.
// It waits 2810 below the menu, so it gets no ParkedPanel.
qb::GameObject& about(qb::Transform& canvas, const Parts& parts) {
    qb::Transform* card = nullptr;
    qb::GameObject& panel =
        slidingPanel(canvas, "About", {0.f, -2810.f}, "About", colour::kCream, card);
    widgets::bindClick(backButton(*card, "AboutBackButton"), parts.animator,
                       &StartMenuAnimator::viewSettingFromAbout);
    widgets::caption(*card, "AboutText", Place::centre({0.f, 250.f}, {1000.f, 900.f}),
                     "Quibbo is a little wobbly cube with a big sweet tooth.\n\n"
                     "Swipe to tip him across the kitchen table, gather the stars, "
                     "keep away from mixers and steaming kettles, and reach the cake!",
                     66.f);
    // The rows have fixed heights, so a link without an address leaves a gap and nothing moves up
    // to fill it.
    linkButton(*card, "WebsiteButton", -380.f, "Our website", colour::kSky, gameLinks().website,
               parts.animator);
    linkButton(*card, "PrivacyButton", -620.f, "Privacy", colour::kMint, gameLinks().privacy,
               parts.animator);
    // The build a player runs, for their messages to us.
    widgets::caption(*card, "VersionText", Place::centre({0.f, -800.f}, {1000.f, 90.f}),
                     "Version " + qb::buildVersion(), 48.f, colour::kInk);
    return panel;
}

// Only lays out the labels and hands them to the LocalLeaderboard; no saved progress is read here,
// and texts such as "0 / 30" are placeholders.
qb::GameObject& leaderboard(qb::Transform& canvas, const Parts& parts) {
    qb::Transform* card = nullptr;
    qb::GameObject& panel =
        slidingPanel(canvas, "Leaderboard", {1368.f, 0.f}, "Leaderboard", colour::kCream, card);
    widgets::bindClick(backButton(*card, "LeaderboardBackButton"), parts.animator,
                       &StartMenuAnimator::viewMainFromLeaderBoard);
    auto& board = panel.addComponent<LocalLeaderboard>();
    constexpr float kRow = 112.f;
    // Captions are placed by their centres, so each offset depends on the width. The stars (340
    // wide at kRight - 170) and the dates (400 wide at kRight - 200) both end at 440; the level
    // names and the ranks both begin at -470. Changing a width means moving its centre by half the
    // difference.
    constexpr float kLeft = -440.f, kRight = 440.f;

    widgets::caption(*card, "ChaptersTitle", Place::centre({0.f, 640.f}, {1000.f, 100.f}),
                     "Your stars", 76.f, colour::kPink);
    for (int c = 0; c < LocalLeaderboard::kChapters; ++c) {
        const std::string n = std::to_string(c + 1);
        const float y = 520.f - kRow * static_cast<float>(c);
        // Levels are counted from 1. With ten levels to a chapter, c = 2 gives first = 21 and the
        // label "Levels 21-30".
        const int first = c * LocalLeaderboard::kLevelsPerChapter + 1;
        widgets::caption(*card, "ChapterName" + n, Place::centre({kLeft + 250.f, y}, {560.f, 90.f}),
                         "Levels " + std::to_string(first) + "-" +
                             std::to_string(first + LocalLeaderboard::kLevelsPerChapter - 1),
                         62.f, colour::kInk, qb::TextAnchor::MiddleLeft);
        widgets::star(*card, "ChapterStar" + n, Place::centre({140.f, y}, {90.f, 90.f}), true);
        // Added in chapter order, so the index in the list is the chapter's number less one.
        board.chapterStars.push_back(&widgets::caption(
            *card, "ChapterStars" + n, Place::centre({kRight - 170.f, y}, {340.f, 90.f}), "0 / 30",
            62.f, colour::kInk, qb::TextAnchor::MiddleRight));
    }

    widgets::caption(*card, "RunsTitle", Place::centre({0.f, -100.f}, {1000.f, 100.f}), "Best runs",
                     76.f, colour::kPink);
    for (std::size_t r = 0; r < kBestRunsKept; ++r) {
        const std::string n = std::to_string(r + 1);
        const float y = -220.f - kRow * static_cast<float>(r);
        // Each run has an object of its own around its three texts, so the whole line can be shown
        // or hidden at once. Rows step down by 112: -220, -332, -444.
        qb::GameObject& row =
            widgets::element(*card, "RunRow" + n, Place::centre({0.f, y}, {1000.f, 100.f}));
        qb::Transform& t = row.transform();
        widgets::caption(t, "RunRank" + n, Place::centre({kLeft + 30.f, 0.f}, {120.f, 90.f}),
                         n + ".", 62.f, colour::kLavender, qb::TextAnchor::MiddleLeft);
        LocalLeaderboard::RunRow shown{row, nullptr, nullptr};
        shown.stars =
            &widgets::caption(t, "RunStars" + n, Place::centre({kLeft + 290.f, 0.f}, {400.f, 90.f}),
                              "", 62.f, colour::kInk, qb::TextAnchor::MiddleLeft);
        shown.date =
            &widgets::caption(t, "RunDate" + n, Place::centre({kRight - 200.f, 0.f}, {400.f, 90.f}),
                              "", 58.f, colour::kInk, qb::TextAnchor::MiddleRight);
        // Added once both texts are set, because the list keeps a copy and later changes to
        // `shown` would not reach it. The order is the rank, best place first.
        board.runs.push_back(shown);
    }
    // The message spans -430 to -230, over the first rows, so it and the runs can't be read
    // together; the board holds both.
    board.noRuns =
        widgets::caption(*card, "NoRunsText", Place::centre({0.f, -330.f}, {1000.f, 200.f}),
                         "No runs yet: try the Endless Runner!", 62.f)
            .gameObject();
    return panel;
}

}  // namespace quibbo::start_menu
