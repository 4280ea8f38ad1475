#pragma once
// TutorialManager: the tutorial's steps and cards. instructionNumber is the card on the screen
// (-1 before the first). Each time the primary pointer goes down (a tap, or the first touch of a
// swipe) the next card shows, unless the card on the screen asks for a swipe (cards 1 to 4) that
// has not been made yet: then nothing changes, and the tap hint, which says a tap goes on, is
// hidden until the swipe is made. One tap after the swipe shows the next card. The card after
// the last one (10) ends the tutorial with Skip.
//
// Cards: 0 "This is Our Hero"; 1 "Swipe to Right" (pointer hidden); 2 "Swipe to Left";
// 3 "Swipe Up"; 4 "Swipe Down"; 5 the cake, the hero hidden and swipes off; 6 the stars; 7 the
// ant; 8 the mixer; 9 the kettle and its steam. Each shows its own text over its own picture.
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

    static constexpr int kNoCardYet = -1;

    int instructionNumber = kNoCardYet;  // the card on the screen
    qb::Ref<qb::Text> text;              // the instruction line
    qb::Ref<TutorialQuibboController> tutorialQuibboController;
    qb::Ref<qb::GameObject> ant;  // the showcase objects, hidden at first
    qb::Ref<qb::GameObject> stars;
    qb::Ref<qb::GameObject> mixer;
    qb::Ref<qb::GameObject> boilingpot;  // the kettle
    qb::Ref<qb::GameObject> quibbo;      // the hero's object
    qb::Ref<qb::GameObject> cake;
    qb::Ref<qb::GameObject> pointer;  // moved by its local position and orientation
    qb::Ref<qb::GameObject> InstPanel;
    qb::Ref<qb::GameObject> StoryPanel;
    qb::Ref<qb::GameObject> tapHint;  // "Tap to continue", shown while a tap goes on
    qb::Ref<QuibboShaderController> quibboShaderController;  // found when the panels show

    // Ends the tutorial: "FirstTimePlay" 1, saved at once, then "Levels1-10" (not in the
    // background) on level 1.
    void Skip();
    void viewNextInstruction(int num);
    // Whether the card on the screen lets a tap go on: any card but a swipe card whose swipe
    // has not been made.
    bool CheckPlayerMovement() const;
    qb::Routine setInstPanelActive();

    void start() override;
    void update() override;

  private:
    void setText(const char* line);
    void pointAt(glm::vec3 localPosition);
};

}  // namespace quibbo
