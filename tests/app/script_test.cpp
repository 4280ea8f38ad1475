// The script runner against a small engine: commands, timing, and failure messages.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/prefs/prefs_system.h"
#include "play_script.h"
#include "script.h"
#include "support/test_engine.h"

namespace qb::app {
namespace {

// Runs short scripts through the runner on a small engine and compares the returned failure text,
// where an empty string means the script passed. The fixture gives the engine in-memory prefs and
// a Splash scene with one active and one inactive object. Scripts go through run(), which parses
// the text, plays it to the end and can hand back the number of frames used. State such as prefs
// stays in the engine between run() calls of one test, while gtest builds a new fixture for the
// next test.
struct ScriptTest : ::testing::Test {
    test::TestEngine engine;
    ScriptTest() {
        engine.addSystem(std::make_unique<PrefsSystem>(Prefs::inMemory()));
        engine.registerScene("Splash", [](Scene& s) {
            s.createObject("Title");
            // The inactive object is what "expect inactive Hidden" passes on and "expect active
            // Hidden" fails on.
            s.createObject("Hidden").setActive(false);
        });
        // Loading is by name, so the scene has to be registered first.
        engine.loadFirstScene("Splash");
    }
    // Runs the script to its end; returns the failure text ("" when it passed).
    std::string run(const std::string& text, int* frames = nullptr) {
        auto runner = ScriptRunner::fromText(text);
        return playScript(engine, *runner, 100000, frames);
    }
};

TEST_F(ScriptTest, PassingScriptSetsAndExpects) {
    int frames = 0;
    // The value is the rest of the line, so "two words" is stored and compared with its space,
    // while the trailing comment after 3 is not part of Level's value.
    EXPECT_EQ(run("# comment line\n"
                  "set pref Level int 3   # trailing comment\n"
                  "set pref Name string two words\n"
                  "wait 1\n"
                  "expect pref Level 3\n"
                  "expect pref Name two words\n"
                  "expect pref Nothing absent\n"
                  "expect scene Splash\n"
                  "expect active Title\n"
                  "expect inactive Hidden\n",
                  &frames),
              "");
    EXPECT_EQ(frames, 60) << "a wait of 1 s is exactly 60 frames of 1/60 s";
}

TEST_F(ScriptTest, FailuresNameTheLineWhatWasExpectedAndWhatWasFound) {
    const struct {
        std::string script;
        std::string failure;
    } cases[] = {
        {"wait 0.1\nexpect scene Start", "script: line 2: expected scene 'Start', found 'Splash'"},
        {"set pref A int 1\nexpect pref A 2", "script: line 2: expected pref A = 2, found 1"},
        {"expect pref B 5", "script: line 1: expected pref B = 5, found absent"},
        {"expect active Hidden", "script: line 1: expected 'Hidden' active, found it inactive"},
        {"expect inactive Ghost", "script: line 1: expected an object named 'Ghost', found none"},
        {"expect log never said",
         "script: line 1: expected a log line containing 'never said', "
         "found none"},
        {"\n\nfly away", "script: line 3: unknown command 'fly away'"},
        // Found by fuzzing: a line of form feeds has no command word at all.
        {"\f\n\v \f\nfly", "script: line 3: unknown command 'fly'"},
        {"key hyperspace", "script: line 1: unknown key 'hyperspace'"},
    };
    for (const auto& c : cases) EXPECT_EQ(run(c.script), c.failure) << c.script;
}

TEST_F(ScriptTest, ALongRunOfCommandsThatNeedNoFramePassesInOneFrame) {
    std::string script;
    for (int i = 0; i < 30000; ++i) script += "wait 0\n";
    // Starting at -1 shows that the 0 checked below was written by playScript and not left over.
    int frames = -1;
    EXPECT_EQ(run(script + "expect scene Splash\n", &frames), "");
    EXPECT_EQ(frames, 0);
}

TEST(ScriptLoad, AFolderOrAMissingFileIsNoScript) {
    std::string error;
    // A failed load returns null and puts the reason in error; the temporary directory serves as a
    // path that exists but is a folder.
    EXPECT_EQ(ScriptRunner::load(std::filesystem::temp_directory_path().string(), error), nullptr);
    EXPECT_NE(error.find("is a folder"), std::string::npos) << error;
    EXPECT_EQ(ScriptRunner::load("/nonexistent/script.txt", error), nullptr);
    EXPECT_NE(error.find("cannot be read"), std::string::npos) << error;
}

TEST_F(ScriptTest, SwipeAndTapFeedOneTouchOverSeveralFrames) {
    std::vector<TouchPhase> phases;
    // A local struct cannot use the locals of the function around it, so the watcher gets a
    // pointer to the vector. Frames without a touch add nothing to the record.
    struct Watcher : Behaviour<Watcher> {
        std::vector<TouchPhase>* phases = nullptr;
        void update() override {
            const Input& input = *engine().findSystem<Input>();
            if (input.touchCount() > 0) phases->push_back(input.getTouch(0).phase);
        }
    };
    engine.createObject("watcher").addComponent<Watcher>().phases = &phases;
    engine.step();
    EXPECT_EQ(run("swipe right 40\ntap 10 10"), "");
    // The swipe takes six touch frames (Began, four Moved, Ended) and the tap two. The second
    // Began shows that the tap is a new touch and does not continue the swipe.
    EXPECT_EQ(phases,
              (std::vector<TouchPhase>{TouchPhase::Began, TouchPhase::Moved, TouchPhase::Moved,
                                       TouchPhase::Moved, TouchPhase::Moved, TouchPhase::Ended,
                                       TouchPhase::Began, TouchPhase::Ended}));
}

}  // namespace
}  // namespace qb::app
