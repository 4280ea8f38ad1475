#pragma once
// The pieces of the start scene's interface, each built on the canvas by its own function.
// Panels are full-screen rectangles that StartMenuAnimator slides by their anchored position:
// the main menu starts shown, the settings panel to the left, the leaderboard to the right
// and the about panel below the screen.

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/menus/choose_level_handler.h"
#include "game/menus/start_menu_animator.h"
#include "game/menus/start_scene_manager.h"
#include "kit/widgets.h"

namespace quibbo::start_menu {

struct Parts {
    StartSceneManager& manager;
    StartMenuAnimator& animator;
    ChooseLevelHandler& levels;
    qb::AudioSource& click;  // the tap cue, also the effects slider's test click
};

// "MainMenu": coins, logo, play, levels, tutorial, endless runner, settings and leaderboard.
// `levelSelect` is the screen the levels button opens.
qb::GameObject& mainMenu(qb::Transform& canvas, const Parts& parts, qb::GameObject& levelSelect);
// "Settings": both volume sliders with their icons, the vibration switch, about and back.
qb::GameObject& settings(qb::Transform& canvas, const Parts& parts);
// "About": a few words on the game and its links.
qb::GameObject& about(qb::Transform& canvas, const Parts& parts);
// "Leaderboard".
qb::GameObject& leaderboard(qb::Transform& canvas, const Parts& parts);
// "LevelSelect" (hidden until the levels button): six pages of ten level buttons, the dots
// and arrows; wires the pages into parts.levels.
qb::GameObject& levelSelect(qb::Transform& canvas, const Parts& parts);
// "ProgressPanel" (hidden) with its bar "LoadingBar", wired into parts.levels.
void loadingPanel(qb::Transform& canvas, const Parts& parts);

}  // namespace quibbo::start_menu
