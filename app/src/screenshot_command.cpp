/*
 * Adds a script command that renders the engine's current state and saves it as a picture.
 */
#include "screenshot_command.h"

#include "engine/core/engine.h"

namespace qb::app {

// The command keeps the raw pointer, so a window passed here must live as long as the script can
// run.
void addScreenshotCommand(ScriptRunner& runner, platform::Platform* window) {
    runner.addCommand("screenshot", [window](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 2) return CommandOutcome::fail("screenshot takes a file name");
        if (!window) return CommandOutcome::fail("screenshot: a headless run has no picture");
        window->render(e);
        if (!window->saveScreenshot(l.words[1]))
            return CommandOutcome::fail("screenshot: cannot save " + l.words[1]);
        return CommandOutcome{};
    });
}

}  // namespace qb::app
