// Level loading (delay, scene, progress bar) and the paged level-selection display.
#include "game/menus/choose_level_handler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/progress/saved_state.h"
#include "game/support/level_scene.h"
#include "support/param_name.h"

namespace quibbo {
namespace {

// Records the slider's value at the end of every frame, as the platform draws it.
class BarProbe : public qb::Behaviour<BarProbe> {
  public:
    // Points at a vector the test owns. It must be set before the next frame, since lateUpdate()
    // writes through it, and the vector must outlive the probe.
    std::vector<float>* seen = nullptr;
    void lateUpdate() override { seen->push_back(getComponent<qb::Slider>()->value()); }
};

// Hosts the handler in a start scene built by hand, with pages, dots, two arrows and a loading
// panel holding the bar. The level scenes are empty, since the tests look only at which one
// becomes active. Progress must be stored before open(), because the handler picks its page as the
// scene starts.
class Selection : public test::LevelEngine {
  protected:
    static constexpr int kPages = 6;

    Selection() {
        for (const char* scene : {"Levels1-10", "Levels11-20", "Levels21-30", "Levels31-40",
                                  "Levels41-50", "EndlessRunner"})
            engine.registerScene(scene, [](qb::Scene&) {});
        engine.registerScene("Start", [this](qb::Scene& s) {
            auto& handler = object(s, "Choose Level Manager").addComponent<ChooseLevelHandler>();
            for (int i = 0; i < kPages; ++i) {
                handler.levelHolders.push_back(object(s, "Page" + std::to_string(i)));
                handler.dots.push_back(object(s, "Dot" + std::to_string(i)));
            }
            handler.nextBTN = object(s, "Next");
            handler.previousBTN = object(s, "Previous");
            qb::GameObject& panel = object(s, "Loading");
            // Hidden from the start, so that its turning active marks the moment a load begins.
            panel.setActive(false);
            handler.ProgressPanel = panel;
            handler.progressBar = object(s, "Bar", &panel).addComponent<qb::Slider>();
        });
    }
    void open() {
        engine.loadFirstScene("Start");
        // The step lets the handler start up before a test reads its page.
        engine.step();
    }
    ChooseLevelHandler& handler() { return *ChooseLevelHandler::chooseinstance; }
    qb::GameObject& named(const std::string& name) {
        qb::GameObject* o = engine.activeScene().findByName(name);
        EXPECT_NE(o, nullptr) << name;
        return *o;
    }
    bool shown(const std::string& name) { return named(name).activeSelf(); }
    // The page and dot shown, when exactly one of each is; -1 otherwise.
    int pageShown() {
        int page = -1;
        for (int i = 0; i < kPages; ++i) {
            const bool p = shown("Page" + std::to_string(i));
            // A page and its dot must agree. Disagreement, two pages or none all give -1, so one
            // comparison checks the whole display.
            if (p != shown("Dot" + std::to_string(i))) return -1;
            if (p && page != -1) return -1;
            if (p) page = i;
        }
        return page;
    }
};

// Pages count from 0 with ten levels on each, so level 11 opens page 1.
struct PageCase {
    int currentLevel;  // "Current_Level_Number"; 0 for none stored
    int page;
    bool previous;  // arrows shown
    bool next;
};

class FirstPage : public Selection, public ::testing::WithParamInterface<PageCase> {};

TEST_P(FirstPage, FollowsTheStoredLevel) {
    const PageCase c = GetParam();
    // For 0 the key is left absent, which differs from storing a zero.
    if (c.currentLevel != 0) store.setInt(keys::kCurrentLevelNumber, c.currentLevel);
    open();
    EXPECT_EQ(handler().levelHolderIDX, c.page);
    EXPECT_EQ(pageShown(), c.page);
    EXPECT_EQ(shown("Previous"), c.previous);
    EXPECT_EQ(shown("Next"), c.next);
}

// Level 10 is the last on page 0 and 11 the first on page 1. Both 50 and 75 open page 4, which
// still shows the next arrow because page 5 follows it.
INSTANTIATE_TEST_SUITE_P(Stored, FirstPage,
                         ::testing::Values(PageCase{0, 0, false, true},  // nothing stored
                                           PageCase{9, 0, false, true},
                                           PageCase{10, 0, false, true},
                                           PageCase{11, 1, true, true}, PageCase{20, 1, true, true},
                                           PageCase{50, 4, true, true},
                                           PageCase{75, 4, true, true}),
                         [](const auto& tested) {
                             return qb::test::paramName("Furthest", tested.param.currentLevel);
                         });  // past the end

TEST_F(Selection, ArrowsStayWithinTheSixPages) {
    store.setInt(keys::kCurrentLevelNumber, 50);
    open();
    // One step from page 4 reaches page 5, the last, where the next arrow disappears.
    handler().goForward_BackwordInLevels(1);
    EXPECT_EQ(handler().levelHolderIDX, 5);
    EXPECT_EQ(pageShown(), 5);
    EXPECT_FALSE(shown("Next"));

    // Seven steps back from page 5 are two more than needed, so the index has to stop at 0 and not
    // turn negative.
    for (int i = 0; i < 7; ++i) handler().goForward_BackwordInLevels(-1);
    EXPECT_EQ(handler().levelHolderIDX, 0);
    EXPECT_EQ(pageShown(), 0);
    EXPECT_FALSE(shown("Previous"));

    handler().goForward_BackwordInLevels(2);  // not a direction
    EXPECT_EQ(handler().levelHolderIDX, 0);
}

struct LoadCase {
    int level;
    const char* scene;
};

class LoadLevel : public Selection, public ::testing::WithParamInterface<LoadCase> {};

// loadLevel() sets the time scale back to 1 at once, so its wait passes even when it is called
// from a paused game. The panel and levelToPlay must not change until that wait is over.
TEST_P(LoadLevel, WaitsASecondThenLoadsTheLevelsScene) {
    const LoadCase c = GetParam();
    open();
    // No case loads level 99, so a write made too early is noticed.
    GameManager::levelToPlay = 99;
    engine.time().timeScale = 0.f;
    handler().loadLevel(c.level);
    EXPECT_EQ(engine.time().timeScale, 1.f);
    engine.run(0.95);
    EXPECT_FALSE(shown("Loading"));
    EXPECT_EQ(GameManager::levelToPlay, 99);

    int frames = 0;
    // The cap of 10 frames makes a load that does not start fail the check below instead of
    // hanging the test.
    while (!shown("Loading") && frames < 10) {
        engine.step();
        ++frames;
    }
    EXPECT_LE(frames, 4);  // 1 s after the call, give or take a frame
    EXPECT_EQ(GameManager::levelToPlay, c.level);
    engine.step(5);
    EXPECT_EQ(engine.activeSceneName(), c.scene);
}

// The pairs 10 and 11, 40 and 41 straddle scene borders. Level 57 stays in the last scene and 0
// falls to the first.
INSTANTIATE_TEST_SUITE_P(Scenes, LoadLevel,
                         ::testing::Values(LoadCase{10, "Levels1-10"}, LoadCase{11, "Levels11-20"},
                                           LoadCase{40, "Levels31-40"}, LoadCase{41, "Levels41-50"},
                                           LoadCase{57, "Levels41-50"}, LoadCase{0, "Levels1-10"}),
                         [](const auto& tested) {
                             return qb::test::paramName("Level", tested.param.level);
                         });

TEST_F(Selection, TheBarIsFullOnceTheLoadIsReady) {
    open();
    std::vector<float> bar;  // as drawn in each frame
    // Attached before the load starts, so the record begins with the bar's first frame.
    named("Bar").addComponent<BarProbe>().seen = &bar;
    handler().loadEndlessRunner();
    EXPECT_TRUE(shown("Loading"));  // at once for the runner
    engine.step(10);

    EXPECT_EQ(engine.activeSceneName(), "EndlessRunner");
    // Also keeps the look at the entry before the last within bounds.
    ASSERT_GE(bar.size(), 3u);
    EXPECT_TRUE(std::is_sorted(bar.begin(), bar.end()));
    // Progress runs 0 to 0.9 while loading: 0.9 already shows a full bar.
    EXPECT_EQ(bar.back(), 1.f);
    // The frame before the last must be partly filled, which shows that the bar moved through the
    // load and did not jump from empty to full.
    EXPECT_GT(bar[bar.size() - 2], 0.f);
    EXPECT_LT(bar[bar.size() - 2], 1.f);
}

TEST_F(Selection, BackToStartWaitsASecondOfGameTime) {
    open();
    // Puts a different scene under the same name, so that arriving in it can be told from still
    // standing in the old one.
    engine.registerScene("Start", [](qb::Scene& s) { s.createObject("Fresh start"); });
    handler().backtoStart();
    // The two runs bracket the delay: nothing has changed at 0.95 s, and the new scene is there by
    // 1.05 s.
    engine.run(0.95);
    EXPECT_EQ(engine.activeScene().findByName("Fresh start"), nullptr);
    engine.run(0.1);
    EXPECT_NE(engine.activeScene().findByName("Fresh start"), nullptr);
}

}  // namespace
}  // namespace quibbo
