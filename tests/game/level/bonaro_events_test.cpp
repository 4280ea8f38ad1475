// The win-stars animation: the chimes of each star event and the great-job sound.
#include "game/level/bonaro_events.h"

#include <gtest/gtest.h>

#include "game/support/level_scene.h"

namespace quibbo {
namespace {

// Animations "2" and "3" of 1 s, whose events "1", "2", "3" come at 0.2, 0.4 and 0.6 s.
std::shared_ptr<const qb::SkeletonData> winStarsData() {
    auto data = std::make_shared<qb::SkeletonData>();
    data->bones.push_back({.name = "root"});
    for (int stars : {2, 3}) {
        qb::SkeletonAnimation animation{.name = std::to_string(stars), .duration = 1.f};
        for (int star = 1; star <= stars; ++star)
            animation.events.push_back({std::to_string(star), 0.2f * static_cast<float>(star)});
        data->animations.push_back(std::move(animation));
    }
    return data;
}

class WinStars : public test::LevelEngine {
  protected:
    void play(const std::string& animation, bool withSkeleton = true) {
        engine.registerScene("Result", [=, this](qb::Scene& s) {
            qb::GameObject& o = object(s, "WinStars");
            if (withSkeleton) o.addComponent<qb::Skeleton>().data = winStarsData();
            auto& events = o.addComponent<BonaroEvents>();
            events.bonaroAnimationName = animation;
            events.audioPlayer = o.addComponent<qb::AudioSource>();
            events.star1SFX = test::testClip("chime1");
            events.star2SFX = test::testClip("chime2");
            events.star3SFX = test::testClip("chime3");
            events.greatJobSFX = test::testClip("greatJob");
            for (auto* sparkle :
                 {&events.star1Particles, &events.star2Particles, &events.star3Particles}) {
                qb::GameObject& p = object(s, "Sparkle", &o);
                p.setActive(false);
                *sparkle = p;
            }
        });
        engine.loadFirstScene("Result");
    }
    BonaroEvents& events() { return *engine.find("WinStars")->getComponent<BonaroEvents>(); }
    // "<clip> <pitch>" of the player now, or "" when it is silent.
    std::string heard() {
        qb::AudioSource& player = *events().audioPlayer;
        if (!player.isPlaying()) return "";
        return player.clip->name() + " " + std::to_string(player.pitch).substr(0, 3);
    }
    // What the player starts, frame by frame, for `seconds`.
    std::vector<std::string> chimes(double seconds) {
        std::vector<std::string> heardNew;
        std::string last;
        for (int frame = 0; frame < static_cast<int>(seconds * 60); ++frame) {
            engine.step();
            const std::string now = heard();
            if (!now.empty() && now != last) heardNew.push_back(now);
            last = now;
        }
        return heardNew;
    }
};

TEST_F(WinStars, TwoStarsRingTwoRisingChimes) {
    play("2");
    EXPECT_EQ(chimes(2.0), (std::vector<std::string>{"chime1 1.0", "chime2 1.1"}));
    EXPECT_TRUE(events().star2Particles->activeSelf());
    EXPECT_FALSE(events().star3Particles->activeSelf());
}

TEST_F(WinStars, TheThirdStarBringsTheGreatJobSoundAfterSixTenths) {
    play("3");
    engine.run(0.65);  // just past the third star's event
    EXPECT_EQ(heard(), "chime3 1.3");
    EXPECT_TRUE(events().star3Particles->activeSelf());
    engine.run(0.5);
    EXPECT_EQ(heard(), "chime3 1.3");
    engine.run(0.15);
    EXPECT_EQ(heard(), "greatJob 1.0");
}

TEST_F(WinStars, WithoutASkeletonNothingPlays) {
    play("3", false);
    EXPECT_EQ(chimes(2.0), std::vector<std::string>{});
}

TEST_F(WinStars, TheThirdStarsOwnCallLogsThree) {
    play("2");
    engine.step();
    events().star3Anamtion();
    EXPECT_EQ(log.count("3"), 1);
    EXPECT_EQ(heard(), "chime3 1.3");
}

}  // namespace
}  // namespace quibbo
