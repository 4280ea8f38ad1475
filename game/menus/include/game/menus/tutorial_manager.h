#pragma once
// TutorialManager: the tutorial's steps and cards. Each time the primary pointer goes down (a
// tap, or the first touch of a swipe) it shows the card of the current step; during steps 0 to
// 4 the step moves on only once the swipe it asks for has been made (step 0 at once), from step
// 5 on every tap moves on, and the card of step 10 ends the tutorial with Skip.
//
// Cards: 0 "This is Our Hero"; 1 "Swipe to Right" (pointer hidden); 2 "Swipe to Left";
// 3 "Swipe Up"; 4 "Swipe Down"; 5 the cake, the hero hidden and swipes off; 6 the stars;
// 7 the ant (the stars' text stays); 8 the mixer; 9 the coffee and the boiling pot.
// The instruction and story panels show 1.5 s after the start; the story panel hides at 13 s.

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/ui/text.h"

namespace quibbo {

class QuibboShaderController;
class TutorialQuibboController;

class TutorialManager : public qb::Behaviour<TutorialManager> {
  public:
    static constexpr int kLastSwipeStep = 4;
    static constexpr int kEndStep = 10;

    int instructionNumber = 0;  // the current step, 0 to 11
    qb::Ref<qb::Text> text;     // the instruction line
    qb::Ref<TutorialQuibboController> tutorialQuibboController;
    qb::Ref<qb::GameObject> ant;  // the showcase objects, hidden at first
    qb::Ref<qb::GameObject> stars;
    qb::Ref<qb::GameObject> mixer;
    qb::Ref<qb::GameObject> coffe;
    qb::Ref<qb::GameObject> boilingpot;
    qb::Ref<qb::GameObject> quibbo;  // the hero's object
    qb::Ref<qb::GameObject> cake;
    qb::Ref<qb::GameObject> pointer;  // moved by its local position and orientation
    qb::Ref<qb::GameObject> InstPanel;
    qb::Ref<qb::GameObject> StoryPanel;
    qb::Ref<QuibboShaderController> quibboShaderController;  // found when the panels show

    // Ends the tutorial: "FirstTimePlay" 1, saved at once, then "Levels1-10" (not in the
    // background) on level 1.
    void Skip();
    void viewNextInstruction(int num);
    void CheckPlayerMovement();
    qb::Routine setInstPanelActive();

    void start() override;
    void update() override;

  private:
    void setText(const char* line);
    void pointAt(glm::vec3 localPosition);
};

}  // namespace quibbo
