// TutorialManager: the panels' timer, taps, steps, cards and the end.
#include "game/menus/tutorial_manager.h"

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/menus/menu_keys.h"
#include "game/menus/quibbo_shader_controller.h"
#include "game/menus/tutorial_quibbo_controller.h"
#include "game/services/funnel_steps.h"

namespace quibbo {

namespace {
constexpr double kPanelsAfter = 1.5;
constexpr double kStoryFor = 11.5;  // hidden 13 s after the start
constexpr int kTutorialLevel = 1;

// An object the scene did not set is passed over, so a step still runs with some of its pictures
// absent.
void show(const qb::Ref<qb::GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}
}  // namespace

void TutorialManager::start() {
    startRoutine(setInstPanelActive());
}

// The waits run one after the other, so the story panel goes 1.5 + 11.5 = 13 s after the start.
// InstPanel is not hidden here again.
qb::Routine TutorialManager::setInstPanelActive() {
    co_await qb::waitSeconds(kPanelsAfter);
    show(InstPanel, true);
    show(StoryPanel, true);
    quibboShaderController = engine().findObjectOfType<QuibboShaderController>();
    co_await qb::waitSeconds(kStoryFor);
    show(StoryPanel, false);
}

// The hint and the tap ask the same question, so the hint shows just when a tap would move on. The
// check is made against the step on screen, before the number is raised; a swipe step therefore
// needs its swipe first and then a new press.
void TutorialManager::update() {
    if (tapHint) tapHint->setActive(CheckPlayerMovement());
    const qb::Input* input = engine().findSystem<qb::Input>();
    if (!input || !input->primaryPointerDown() || !CheckPlayerMovement()) return;
    ++instructionNumber;
    viewNextInstruction(instructionNumber);
}

// Steps outside 1 to kLastSwipeStep pass on any tap. A swipe step passes once the swipe controller
// has raised the flag of that same step; without a controller it does not pass.
bool TutorialManager::CheckPlayerMovement() const {
    if (instructionNumber < 1 || instructionNumber > kLastSwipeStep) return true;
    const TutorialQuibboController* swipes = tutorialQuibboController.get();
    return swipes && ((instructionNumber == 1 && swipes->moveRight) ||
                      (instructionNumber == 2 && swipes->moveLeft) ||
                      (instructionNumber == 3 && swipes->moveForward) ||
                      (instructionNumber == 4 && swipes->moveBackword));
}

void TutorialManager::setText(const char* line) {
    if (text) text->text = line;
}

void TutorialManager::pointAt(glm::vec3 localPosition) {
    if (pointer) pointer->transform().setLocalPosition(localPosition);
}

// Each step changes only what differs from the one before: it hides the previous picture and shows
// its own. The steps therefore have to run in order, and a new one put between two others must
// take over the hiding that its follower does now.
void TutorialManager::viewNextInstruction(int num) {
    switch (num) {
        case 0:
            setText("This is Our Hero");
            break;
        case 1:
            show(pointer, false);
            setText("Swipe to Right");
            break;
        case 2:
            setText("Swipe to Left");
            break;
        case 3:
            setText("Swipe Up");
            break;
        case 4:
            setText("Swipe Down");
            break;
        case 5:
            // The swipe lessons end here. The hero and its swipe reader are switched off together,
            // and the pointer hidden in step 1 returns to mark the pictures of the steps that
            // follow.
            show(cake, true);
            show(quibbo, false);
            if (tutorialQuibboController) tutorialQuibboController->setEnabled(false);
            show(pointer, true);
            pointAt({-0.537f, 0.73f, 0.f});
            setText("Your Target is moving Quibbo to this Cake");
            break;
        case 6:
            show(cake, false);
            show(stars, true);
            pointAt({0.67372f, 0.73f, -0.12f});
            setText("Collect Stars to Improve Your Score");
            break;
        case 7:
            show(stars, false);
            show(ant, true);
            pointAt({-0.536f, 0.73f, -0.12f});
            // The angles stay until something sets them again, so step 8 moves the pointer but
            // keeps this turn, and step 9 sets its own.
            if (pointer) pointer->transform().setLocalEulerAngles({90.f, 90.f, 90.f});
            setText("Ants Walk Back and Forth: Keep Clear!");
            break;
        case 8:
            show(mixer, true);
            show(ant, false);
            pointAt({0.645f, 0.73f, -0.1f});
            setText("Be Careful Mixer It Can Hurt You");
            break;
        case 9:
            show(mixer, false);
            show(boilingpot, true);
            pointAt({-0.134f, 0.73f, -0.03f});
            if (pointer) pointer->transform().setLocalEulerAngles({-90.f, 90.f, 90.f});
            setText("Kettles Puff Hot Steam: Roll Past When It Stops!");
            break;
        case kEndStep:
            Skip();
            break;
        // Taps that raise the number past the end step land here, so they do not run Skip a second
        // time.
        default:
            break;
    }
}

// The flag is saved before the scene is left, and levelToPlay is set before the load is asked for.
// The level number and the scene name come from one constant, so they cannot disagree.
void TutorialManager::Skip() {
    qb::prefs().setInt(keys::kFirstTimePlay, 1);
    qb::prefs().save();
    funnel::report(funnel::kTutorialFinished);
    GameManager::levelToPlay = kTutorialLevel;
    engine().loadScene(levelSceneName(kTutorialLevel));
}

}  // namespace quibbo
