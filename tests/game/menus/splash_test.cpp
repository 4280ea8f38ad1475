// The splash scene and the once-per-run welcome overlay of the start scene.
#include "game/sound_settings/sounds_manager.h"
#include "game/support/menu_scene.h"

namespace quibbo::test {
namespace {

using Splashes = MenuScene;

TEST_F(Splashes, TheTitleCardLeadsToStartAfterThreeSecondsWithTheMusicKeeper) {
    open("Splash");
    SoundsManager* keeper = SoundsManager::Instance.get();
    ASSERT_NE(keeper, nullptr) << "the first scene holds the music keeper";
    // Together with the 0.2 seconds below, this brackets the wait: after 2.9 seconds the title
    // card is still up, and after 3.1 it has gone.
    engine.run(2.9);
    EXPECT_EQ(scene(), "Splash");
    engine.run(0.2);
    EXPECT_EQ(scene(), "Start");
    EXPECT_EQ(SoundsManager::Instance.get(), keeper) << "it lives on; the start scene's copy goes";
    engine.step(1);
    EXPECT_EQ(engine.findObjectsOfType<SoundsManager>().size(), 1u);
    EXPECT_TRUE(keeper->musicPlayer->isPlaying());
    EXPECT_EQ(keeper->musicPlayer->clip, keeper->menuMusic);
}

TEST_F(Splashes, TheWelcomeShowsOncePerRun) {
    open("Start");
    EXPECT_TRUE(shown("WelcomeRibbon"));
    engine.run(3.1);
    // The scene is searched directly because object() fails the test when nothing is found. On the
    // second load, shown() is right: the ribbon must exist there but be inactive.
    EXPECT_EQ(engine.activeScene().findByName("WelcomeRibbon"), nullptr) << "removed";
    engine.loadScene("Start");
    engine.step(2);
    EXPECT_FALSE(shown("WelcomeRibbon"));
}

}  // namespace
}  // namespace quibbo::test
