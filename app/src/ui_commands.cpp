/*
 * Registers the script commands that press interface elements and check their state. Each handler
 * tests its arguments, asks the engine's UI for a result and turns a mismatch into a failure text
 * that names both the expected and the found value. The checks return an empty outcome and so ask
 * for no frames, while a press asks for two so that its touch can play out before the script goes
 * on.
 */
#include "ui_commands.h"

#include "engine/core/engine.h"
#include "engine/ui/ui_script.h"
#include "engine/ui/ui_system.h"

namespace qb::app {

void addUiCommands(ScriptRunner& runner) {
    runner.addCommand("press", [](Engine& e, const ScriptLine& l) {
        // Takes the rest of the line, so an element name with spaces works here; the expect
        // commands read their name as a single word.
        const std::string name = l.restAfter(1);
        if (name.empty()) return CommandOutcome::fail("press takes an element name");
        const std::string error = pressElement(e, name);
        if (!error.empty()) return CommandOutcome::fail("cannot press '" + name + "': " + error);
        // The touch goes down in the next frame and up in the one after; the click follows.
        CommandOutcome o;
        // The actions do nothing themselves: each one only makes the script wait for a frame.
        o.frameActions = {[] {}, [] {}};
        return o;
    });

    runner.addCommand("expect text", [](Engine& e, const ScriptLine& l) {
        if (l.words.size() < 3) return CommandOutcome::fail("expect text takes NAME VALUE");
        const std::string& name = l.words[2];
        // "expect text" fills words 0 and 1 and the name is word 2, so "expect text Coins 12 left"
        // compares with "12 left". With no value given, the text must be empty.
        const std::string expected = l.restAfter(3);
        const std::optional<std::string> found = textOf(e, name);
        if (!found)
            return CommandOutcome::fail("expected text of '" + name + "' = '" + expected +
                                        "', found no such text");
        if (*found == expected) return CommandOutcome{};
        return CommandOutcome::fail("expected text of '" + name + "' = '" + expected +
                                    "', found '" + *found + "'");
    });

    runner.addCommand("expect interactable", [](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 4 || (l.words[3] != "true" && l.words[3] != "false"))
            return CommandOutcome::fail("expect interactable takes NAME true|false");
        const std::string& name = l.words[2];
        const bool expected = l.words[3] == "true";
        // An empty optional means there is no such control, which fails even when false was
        // expected.
        const std::optional<bool> found = interactableOf(e, name);
        if (!found)
            return CommandOutcome::fail("expected '" + name +
                                        "' to be a button or slider, found none");
        if (*found == expected) return CommandOutcome{};
        return CommandOutcome::fail("expected '" + name + "' interactable " + l.words[3] +
                                    ", found " + (*found ? "true" : "false"));
    });

    runner.addCommand("expect selected", [](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 3) return CommandOutcome::fail("expect selected takes NAME|none");
        const UiSystem* ui = e.findSystem<UiSystem>();
        // Without a UI system nothing counts as selected, so "expect selected none" passes.
        const GameObject* shown = ui ? ui->shownSelection() : nullptr;
        const std::string found = shown ? shown->name() : "none";
        if (found == l.words[2]) return CommandOutcome{};
        return CommandOutcome::fail("expected the keys' selection on '" + l.words[2] + "', found " +
                                    (shown ? "'" + found + "'" : "none"));
    });
}

}  // namespace qb::app
