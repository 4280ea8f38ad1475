// The win-stars animation of the win panel: the chimes of each star event and the great-job
// sound, on the copy a win puts into the panel.
#include "game/level/bonaro_events.h"

#include <gtest/gtest.h>

#include "engine/anim/skeleton.h"
#include "game/sound_recipes/game_sounds.h"
#include "game/support/level_scene.h"

namespace quibbo {
namespace {

class WinStars : public test::LevelScene {
  protected:
    // Wins level 1 with `stars` and plays until the win panel holds its copy of the stars.
    void win(int stars, Adjust adjust = {}) {
        loadLevel(1, std::move(adjust));
        for (int i = 0; i < stars; ++i) manager().increaseStarsNum();
        manager().viewNextLevelPanel();
        qb::Transform& holder = named("WinStarsHolder").transform();
        for (int i = 0; i < 120 && holder.childCount() == 0; ++i) engine.step();
        ASSERT_EQ(holder.childCount(), 1);
        copy_ = holder.child(0)->gameObject();
    }
    BonaroEvents& events() { return *copy_->getComponentInChildren<BonaroEvents>(); }
    bool sparkling(int star) {
        return copy_->transform().find("WinStar" + std::to_string(star))->gameObject().activeSelf();
    }
    // "<sound> <pitch>" of the player now, or "" when it is silent.
    std::string heard() {
        qb::AudioSource& player = *events().audioPlayer;
        if (!player.isPlaying()) return "";
        const std::string sound = player.clip == gameSound(GameSound::StarChime)  ? "chime"
                                  : player.clip == gameSound(GameSound::GreatJob) ? "greatJob"
                                                                                  : "other";
        return sound + " " + std::to_string(player.pitch).substr(0, 3);
    }
    struct Heard {
        std::string sound;
        double at;  // seconds of game time after the copy was made
    };
    // What the player starts, frame by frame, for `seconds`.
    std::vector<Heard> chimes(double seconds) {
        std::vector<Heard> heardNew;
        std::string last;
        for (int frame = 1; frame <= static_cast<int>(seconds * 60); ++frame) {
            engine.step();
            const std::string now = heard();
            if (!now.empty() && now != last) heardNew.push_back({now, frame / 60.0});
            last = now;
        }
        return heardNew;
    }
    static std::vector<std::string> sounds(const std::vector<Heard>& heard) {
        std::vector<std::string> names;
        for (const Heard& h : heard) names.push_back(h.sound);
        return names;
    }

    qb::Ref<qb::GameObject> copy_;
};

TEST_F(WinStars, TwoStarsRingTwoRisingChimes) {
    ASSERT_NO_FATAL_FAILURE(win(2));
    EXPECT_EQ(sounds(chimes(2.5)), (std::vector<std::string>{"chime 1.0", "chime 1.1"}));
    EXPECT_TRUE(sparkling(2));
    EXPECT_FALSE(sparkling(3));
}

TEST_F(WinStars, TheThirdStarBringsTheGreatJobSoundSixTenthsLater) {
    ASSERT_NO_FATAL_FAILURE(win(3));
    const std::vector<Heard> heard = chimes(2.5);
    ASSERT_EQ(sounds(heard),
              (std::vector<std::string>{"chime 1.0", "chime 1.1", "chime 1.3", "greatJob 1.0"}));
    EXPECT_NEAR(heard[3].at - heard[2].at, 0.6, 1.5 / 60);
    EXPECT_TRUE(sparkling(3));
}

TEST_F(WinStars, WithoutASkeletonNothingPlays) {
    ASSERT_NO_FATAL_FAILURE(win(3, [this](qb::Scene& s) {
        engine.destroy(*s.findByName("Bonaro")->getComponent<qb::Skeleton>());
    }));
    EXPECT_EQ(sounds(chimes(2.5)), std::vector<std::string>{});
}

TEST_F(WinStars, TheThirdStarsOwnCallLogsThree) {
    ASSERT_NO_FATAL_FAILURE(win(2));
    engine.step();
    events().star3Anamtion();
    EXPECT_EQ(log.count("3"), 1);
    EXPECT_EQ(heard(), "chime 1.3");
}

}  // namespace
}  // namespace quibbo
