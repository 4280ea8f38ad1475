// The tutorial scene as built: the cut-scene's story comes before the lesson's first card.
#include <gtest/gtest.h>

#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

class TutorialOpening : public MenuScene {};

TEST_F(TutorialOpening, TheStoryPlaysBeforeTheFirstCardAndATapSkipsIt) {
    open("Tutorial");
    EXPECT_TRUE(shown("Scene1"));
    EXPECT_FALSE(shown("Tutorial Manager")) << "the lesson waits for the story";
    engine.run(4.0);
    EXPECT_TRUE(shown("Scene2"));
    press("SkipArea");
    EXPECT_FALSE(shown("Scene2"));
    EXPECT_TRUE(shown("Tutorial Manager"));
    engine.run(1.0);
    EXPECT_EQ(engine.activeScene().findByName("CutScene_Canvas"), nullptr) << "cleared away";
}

TEST_F(TutorialOpening, WithoutATapTheLessonStartsWhenTheStoryEnds) {
    open("Tutorial");
    engine.run(7.0);
    EXPECT_FALSE(shown("Tutorial Manager"));
    engine.run(0.5);
    EXPECT_TRUE(shown("Tutorial Manager"));
}

}  // namespace
}  // namespace quibbo::test
