// press, expect text and expect interactable against a small interface.
#include <gtest/gtest.h>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "play_script.h"
#include "script.h"
#include "support/test_engine.h"
#include "ui_commands.h"

namespace qb::app {
namespace {

// Plays interface commands against a canvas with a working button, a caption and a locked button.
// Pressing Play runs its click listener, which rewrites the caption, so a script can check the
// press by reading the text afterwards. The run() helper adds the interface commands to the runner
// before playing and returns the failure text, empty on success.
struct UiCommandsTest : ::testing::Test {
    test::TestEngine engine;
    UiCommandsTest() {
        engine.addSystem(std::make_unique<UiSystem>(engine));
        GameObject& canvas = engine.createObject("Canvas");
        canvas.addComponent<Canvas>();
        // All elements share one size and differ in position. They sit 400 apart with a height of
        // 120, which leaves a gap of 280, so a press on one cannot land on its neighbour.
        auto element = [&](const std::string& name, glm::vec2 at) -> GameObject& {
            GameObject& o = engine.createObject(name, &canvas.transform());
            auto& rect = o.addComponent<RectTransform>();
            rect.setSizeDelta({300, 120});
            rect.setAnchoredPosition(at);
            return o;
        };
        GameObject& play = element("Play", {0, 0});
        play.addComponent<Image>();
        Button& button = play.addComponent<Button>();
        Text& caption = element("Caption", {0, 400}).addComponent<Text>();
        caption.text = "Tap play";
        // The caption is captured by reference to the component itself, not to a local of this
        // constructor, so the listener stays valid for as long as that component exists.
        button.onClick.addListener([&caption] { caption.text = "Playing"; });
        GameObject& locked = element("Locked", {0, -400});
        locked.addComponent<Image>();
        // Locked has the same components as Play; the switched-off flag is what tells them apart.
        locked.addComponent<Button>().interactable = false;
    }
    std::string run(const std::string& text) {
        auto runner = ScriptRunner::fromText(text);
        // The commands must be added before the script plays, or its first interface command would
        // be unknown to the runner.
        addUiCommands(*runner);
        return playScript(engine, *runner);
    }
};

TEST_F(UiCommandsTest, PressClicksThroughTheTouchRoutingAndTextsFollow) {
    // The last line directly follows the press without a wait, so press must not finish before the
    // click has reached the listener.
    EXPECT_EQ(run("expect text Caption Tap play\n"
                  "expect interactable Play true\n"
                  "expect interactable Locked false\n"
                  "press Play\n"
                  "expect text Caption Playing\n"),
              "");
}

TEST_F(UiCommandsTest, FailuresSayWhatWasFound) {
    EXPECT_EQ(run("expect text Caption Hello"),
              "script: line 1: expected text of 'Caption' = 'Hello', found 'Tap play'");
    EXPECT_EQ(run("expect interactable Locked true"),
              "script: line 1: expected 'Locked' interactable true, found false");
    // Only the start of the message is compared, as the reason after the colon comes from the
    // press itself.
    EXPECT_NE(run("press Nowhere").find("script: line 1: cannot press 'Nowhere': "),
              std::string::npos);
}

}  // namespace
}  // namespace qb::app
