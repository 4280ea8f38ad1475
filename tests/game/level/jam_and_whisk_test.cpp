// Rolling out of jam straight under a whisk: a resting whisk lets the hero through; what kills
// is the whisk starting to spin during the slow crawl out of the jam (about 0.9 s, longer than
// a move's 0.45 s in the replay rule, so a swipe sent early in it is lost and the hero stays
// under the whisk) or while the hero waits beneath it.
#include <gtest/gtest.h>

#include <cmath>

#include "game/level/mixers_animation_manager.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// Jam on the cell before the whisk's, which spins for 2 s and rests for 2 s.
constexpr const char* kJamThenWhisk = R"(scene: Levels11-20
level: 15
title: Jam Then Whisk
table:
    ...........
    ...........
    .....m.....
    .H*=j=*=C..
    ...........
    ...........
    ...........
    ...........
    ...........
    ...........
    ...........
prop: j jam
prop: m mixer facing=down every=2
solution: right right right right right right right
)";

class JamAndWhisk : public test::LevelScene {
  protected:
    void press(qb::Key key) {
        engine.input().keyDown(key);
        engine.step();
        engine.input().keyUp(key);
    }
    // Frames until the roll has ended.
    int rollOn() {
        int frames = 0;
        for (; frames < 300 && quibbo().rolling; ++frames) engine.step();
        engine.step();
        return frames;
    }
    // Into the jam, then on until the whisk's rest has run `intoRest` seconds.
    MixersAnimationManager& reachTheJam(float intoRest) {
        writeLevelFile("Levels11-20", kJamThenWhisk);
        loadLevel(15);
        for (int i = 0; i < 3; ++i) {
            press(qb::Key::Right);
            rollOn();
        }
        auto& whisk = *engine.findObjectOfType<MixersAnimationManager>();
        const float rest = whisk.waitTime;
        for (int i = 0; i < 600 && (whisk.spinning() || whisk.timer > rest - intoRest); ++i)
            engine.step();
        return whisk;
    }
    int heroZ() { return static_cast<int>(std::lround(hero().transform().position().z)); }
};

TEST_F(JamAndWhisk, ARestingWhiskLetsAHeroFromTheJamThrough) {
    reachTheJam(0.1f);
    press(qb::Key::Right);
    const int crawl = rollOn();
    EXPECT_GT(crawl, 45) << "the crawl out of the jam outlasts a move of the replay rule";
    EXPECT_EQ(heroZ(), 0) << "under the whisk";
    press(qb::Key::Right);
    rollOn();
    EXPECT_EQ(heroZ(), 1);
    engine.run(3.0);
    EXPECT_EQ(log.count("Player Died"), 0);
}

TEST_F(JamAndWhisk, AWhiskThatStartsSpinningDuringTheCrawlKills) {
    reachTheJam(1.4f);
    press(qb::Key::Right);
    rollOn();
    engine.run(0.5);
    EXPECT_EQ(log.count("Player Died"), 1);
}

}  // namespace
}  // namespace quibbo
