/*
 * Registers the script commands that act on the game's window. The handlers keep the pointer they
 * are given, so a window must outlive the runner's use of them.
 */
#include "window_commands.h"

#include "engine/core/engine.h"

namespace qb::app {

void addWindowCommands(ScriptRunner& runner, platform::Platform* window) {
    runner.addCommand("screenshot", [window](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 2) return CommandOutcome::fail("screenshot takes a file name");
        if (!window) return CommandOutcome::fail("screenshot: a headless run has no picture");
        // Drawn anew before saving, so the picture includes what earlier commands changed since
        // the last frame.
        window->render(e);
        if (!window->saveScreenshot(l.words[1]))
            return CommandOutcome::fail("screenshot: cannot save " + l.words[1]);
        return CommandOutcome{};
    });

    runner.addCommand("background", [window](Engine&, const ScriptLine& l) {
        float seconds;
        // The order matters: `seconds` has no value until toFloat succeeds, so its sign is tested
        // last.
        if (l.words.size() != 2 || !toFloat(l.words[1], seconds) || seconds < 0.f)
            return CommandOutcome::fail("background takes a number of seconds");
        if (!window) return CommandOutcome::fail("background: a headless run has no window");
        window->goAwayFor(seconds);
        // The focus goes at the next frame's events, which then wait until it is back.
        CommandOutcome o;
        o.frameActions = {[] {}};
        return o;
    });
}

}  // namespace qb::app
