// Sections: parsing, the runner, the standard commands.
#include "script.h"

#include <cxxabi.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/number_text.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"

namespace qb::app {

// ---- parsing

std::string ScriptLine::restAfter(std::size_t count) const {
    // Steps over `count` words in the text itself, so spacing inside the rest survives, which
    // `words` would lose: for "set pref name string Ann  Lee" a count of 4 gives "Ann  Lee" with
    // both spaces. The result is empty when nothing follows.
    std::size_t pos = 0;
    for (std::size_t i = 0; i < count; ++i) {
        // With no word left this gives npos, and the search on the next line then gives npos as
        // well, so a count beyond the end returns empty.
        pos = text.find_first_not_of(" \t", pos);
        pos = text.find_first_of(" \t", pos);
        if (pos == std::string::npos) return {};
    }
    pos = text.find_first_not_of(" \t", pos);
    return pos == std::string::npos ? std::string() : text.substr(pos);
}

// `out` is written only on success. NaN has to be refused here, since it would slip past the
// `seconds < 0` checks of the commands.
bool toFloat(const std::string& text, float& out) {
    const std::optional<float> number = parseFloat(text);
    if (!number || !std::isfinite(*number)) return false;
    out = *number;
    return true;
}

namespace {
std::string trim(const std::string& s) {
    // The carriage return is in the set so that scripts with Windows line ends read the same.
    const auto begin = s.find_first_not_of(" \t\r");
    if (begin == std::string::npos) return {};
    return s.substr(begin, s.find_last_not_of(" \t\r") - begin + 1);
}

std::vector<ScriptLine> parseLines(const std::string& text) {
    std::vector<ScriptLine> lines;
    std::istringstream in(text);
    std::string raw;
    // Blank and comment lines are counted too, so the number in a failure message is the line's
    // number in the script file.
    for (int number = 1; std::getline(in, raw); ++number) {
        // A '#' starts a comment anywhere in the line, even inside a value. Without one, find
        // gives npos and substr keeps the whole line.
        const std::string line = trim(raw.substr(0, raw.find('#')));
        ScriptLine parsed{number, {}, line};
        std::istringstream words(line);
        for (std::string w; words >> w;) parsed.words.push_back(w);
        // Blank, also when the blanks are form feeds or vertical tabs that trim() keeps.
        if (parsed.words.empty()) continue;
        lines.push_back(std::move(parsed));
    }
    return lines;
}

// The whole text has to be the number: "12x", "3.5", an empty text and a value too large for int
// are all refused, and `out` then keeps what it had.
bool toInt(const std::string& text, int& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

std::string typeName(const Component& c) {
    int status = 0;
    // The buffer comes from malloc, hence std::free below. On failure it is null, which free
    // accepts, and the mangled name is used instead.
    char* demangled = abi::__cxa_demangle(typeid(c).name(), nullptr, nullptr, &status);
    std::string name = status == 0 ? demangled : typeid(c).name();
    std::free(demangled);
    return name;
}

// The active scene comes first, so an object there hides one of the same name among those kept
// across scene loads.
GameObject* findAnyByName(Engine& engine, const std::string& name) {
    if (GameObject* o = engine.activeScene().findByName(name)) return o;
    return engine.persistentScene().findByName(name);
}

// One line per object, indented two spaces per level, then its children in order. The inactive
// mark is the object's own switch, so a child that is off only because of its parent carries no
// mark.
void dumpObject(const GameObject& o, int depth, std::ostream& out) {
    out << std::string(depth * 2, ' ') << o.name();
    if (o.tag() != "Untagged") out << " [" << o.tag() << "]";
    if (!o.activeSelf()) out << " (inactive)";
    for (const auto& c : o.components()) out << " " << typeName(*c);
    out << "\n";
    for (const Transform* child : o.transform().children())
        dumpObject(child->gameObject(), depth + 1, out);
}
}  // namespace

std::unique_ptr<ScriptRunner> ScriptRunner::load(const std::string& path, std::string& error) {
    std::error_code ec;
    // Asked before opening, because on Linux a folder can be opened as a stream and fails only
    // when read.
    if (std::filesystem::is_directory(path, ec)) {
        error = "script " + path + " is a folder, not a file";
        return nullptr;
    }
    std::ifstream in(path);
    if (!in) {
        error = "script " + path + " cannot be read";
        return nullptr;
    }
    std::stringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        error = "script " + path + " cannot be read";
        return nullptr;
    }
    // A script with nothing but blanks and comments gives no lines, and the runner then passes on
    // its first call.
    return fromText(text.str());
}

std::unique_ptr<ScriptRunner> ScriptRunner::fromText(const std::string& text) {
    return std::unique_ptr<ScriptRunner>(new ScriptRunner(parseLines(text)));
}

// The standard commands go in first, so a later addCommand with the same name replaces one of
// them.
ScriptRunner::ScriptRunner(std::vector<ScriptLine> lines) : lines_(std::move(lines)) {
    addStandardCommands();
}

void ScriptRunner::addCommand(std::string name, Command command) {
    commands_[std::move(name)] = std::move(command);
}

// ---- the runner

ScriptRunner::Status ScriptRunner::beforeFrame(Engine& engine) {
    // A loop, not recursion: a long run of commands that need no frame (`wait 0`) must not
    // grow the stack.
    for (;;) {
        // Each turn of the loop does the first thing that is due: a finished run repeats its
        // status, a queued action runs and ends the turn for this frame, an unfinished wait gives
        // the frame up, and otherwise the next line runs. Lines that queue nothing and wait for
        // nothing therefore share a frame, as `set pref` followed by `expect pref` does.
        if (status_ != Status::Running) return status_;
        if (pendingIndex_ < pending_.size()) {
            // One action per frame, so that the game gets a frame between a touch going down and
            // coming up.
            pending_[pendingIndex_++]();
            return status_;
        }
        if (waitUntil_) {
            // The small allowance lets a wait end on the frame that is due even when rounding
            // leaves the clock a hair short. A wait of 0.5 begun at 2.0 ends on the first frame at
            // 2.5 or later.
            if (engine.time().realtimeSinceStartup + 1e-9 < *waitUntil_) return status_;
            waitUntil_.reset();
        }
        // Reached only when the last line's actions and wait are over, so a script does not pass
        // with a touch still queued.
        if (next_ >= lines_.size()) return status_ = Status::Passed;
        runLine(engine, lines_[next_++]);
    }
}

void ScriptRunner::runLine(Engine& engine, const ScriptLine& line) {
    // Two-word commands ("expect scene", "dump prefs", "set pref") are looked up first.
    Command* command = nullptr;
    // The longer name wins. "touch down 10 20" is looked up as "touch down", which is no standard
    // command, and then falls back to "touch".
    if (line.words.size() >= 2) {
        auto it = commands_.find(line.words[0] + " " + line.words[1]);
        if (it != commands_.end()) command = &it->second;
    }
    if (!command) {
        auto it = commands_.find(line.words[0]);
        if (it != commands_.end()) command = &it->second;
    }
    CommandOutcome outcome = command ? (*command)(engine, line)
                                     : CommandOutcome::fail("unknown command '" + line.text + "'");
    // An empty failure text means success, so a command that fails has to give a reason.
    if (!outcome.failure.empty()) {
        failure_ = "script: line " + std::to_string(line.number) + ": " + outcome.failure;
        status_ = Status::Failed;
        return;
    }
    // Counted from the frame the line ran in. If a command returned both a wait and actions, the
    // actions would run first while the wait was already counting.
    if (outcome.waitSeconds) waitUntil_ = engine.time().realtimeSinceStartup + *outcome.waitSeconds;
    // Nothing is lost by overwriting: beforeFrame runs a line only when the earlier actions are
    // used up.
    pending_ = std::move(outcome.frameActions);
    pendingIndex_ = 0;
}

// ---- the standard commands

void ScriptRunner::addStandardCommands() {
    // Looked up at each use, as the engine is not known when the commands are added. Commands that
    // use it need an Input system in the engine.
    const auto input = [](Engine& e) -> Input& { return *e.findSystem<Input>(); };

    addCommand("wait", [](Engine&, const ScriptLine& l) {
        float seconds;
        if (l.words.size() != 2 || !toFloat(l.words[1], seconds) || seconds < 0.f)
            return CommandOutcome::fail("wait takes a number of seconds");
        CommandOutcome o;
        o.waitSeconds = seconds;
        return o;
    });

    addCommand("tap", [input](Engine& e, const ScriptLine& l) {
        float x, y;
        if (l.words.size() != 3 || !toFloat(l.words[1], x) || !toFloat(l.words[2], y))
            return CommandOutcome::fail("tap takes X Y");
        CommandOutcome o;
        // The finger goes down in the frame that reaches this line and up in the next. By then the
        // handler has returned, so x and y are held by value, while the engine is held by
        // reference and must outlive the queue.
        o.frameActions = {[&e, input, x, y] {
                              input(e).touchDown(0, {x, y});
                          },
                          [&e, input, x, y] {
                              input(e).touchUp(0, {x, y});
                          }};
        return o;
    });

    addCommand("swipe", [this, input](Engine& e, const ScriptLine& l) {
        // Used when the line gives no distance; a given one must be above zero, as the direction
        // word already carries the sign.
        float pixels = 80.f;
        if (l.words.size() < 2 || l.words.size() > 3 ||
            (l.words.size() == 3 && (!toFloat(l.words[2], pixels) || pixels <= 0.f)))
            return CommandOutcome::fail("swipe takes up|down|left|right [PIXELS]");
        glm::vec2 direction;
        const std::string& d = l.words[1];
        if (d == "up")
            direction = {0, 1};
        else if (d == "down")
            direction = {0, -1};
        else if (d == "left")
            direction = {-1, 0};
        else if (d == "right")
            direction = {1, 0};
        else
            return CommandOutcome::fail("swipe takes up|down|left|right, not '" + d + "'");
        // Every swipe starts at the middle of the screen, whose size is read when the line runs.
        // Up is positive y.
        const glm::vec2 from = screenSize_ * 0.5f;
        constexpr int kMoves = 4;
        CommandOutcome o;
        o.frameActions.push_back([&e, input, from] { input(e).touchDown(0, from); });
        for (int i = 1; i <= kMoves; ++i) {
            // For 80 pixels to the right the moves land 20, 40, 60 and 80 pixels from the middle.
            // With the touch down before them and the release at the last point, a swipe takes six
            // frames.
            const glm::vec2 at = from + direction * (pixels * i / kMoves);
            o.frameActions.push_back([&e, input, at] { input(e).touchMove(0, at); });
        }
        const glm::vec2 to = from + direction * pixels;
        o.frameActions.push_back([&e, input, to] { input(e).touchUp(0, to); });
        return o;
    });

    // One phase at a time, so a script can hold a finger down across other lines, a `wait` for
    // one. It is finger 0, the same one tap and swipe use.
    addCommand("touch", [input](Engine& e, const ScriptLine& l) {
        float x, y;
        if (l.words.size() != 4 || !toFloat(l.words[2], x) || !toFloat(l.words[3], y))
            return CommandOutcome::fail("touch takes down|move|up X Y");
        const std::string& phase = l.words[1];
        std::function<void()> action;
        if (phase == "down")
            action = [&e, input, x, y] { input(e).touchDown(0, {x, y}); };
        else if (phase == "move")
            action = [&e, input, x, y] { input(e).touchMove(0, {x, y}); };
        else if (phase == "up")
            action = [&e, input, x, y] { input(e).touchUp(0, {x, y}); };
        else
            return CommandOutcome::fail("touch takes down|move|up, not '" + phase + "'");
        CommandOutcome o;
        o.frameActions = {action};
        return o;
    });

    addCommand("key", [input](Engine& e, const ScriptLine& l) {
        if (l.words.size() != 2) return CommandOutcome::fail("key takes a key name");
        const std::optional<Key> key = keyFromName(l.words[1]);
        if (!key) return CommandOutcome::fail("unknown key '" + l.words[1] + "'");
        CommandOutcome o;
        // The key is copied into each action, because the optional it came from is gone when they
        // run.
        o.frameActions = {[&e, input, k = *key] { input(e).keyDown(k); },
                          [&e, input, k = *key] { input(e).keyUp(k); }};
        return o;
    });

    addCommand("set pref", [](Engine&, const ScriptLine& l) {
        if (l.words.size() < 4) return CommandOutcome::fail("set pref takes KEY TYPE VALUE");
        const std::string& key = l.words[2];
        const std::string& type = l.words[3];
        // Taken from the raw text so that a string may hold spaces. With nothing after the type, a
        // string is stored empty, while int and float fail because an empty text is no number.
        const std::string value = l.restAfter(4);
        int i;
        float f;
        if (type == "int" && toInt(value, i))
            prefs().setInt(key, i);
        else if (type == "float" && toFloat(value, f))
            prefs().setFloat(key, f);
        else if (type == "string")
            prefs().setString(key, value);
        else
            return CommandOutcome::fail("set pref takes int|float|string and a value of it");
        return CommandOutcome{};
    });

    addCommand("expect scene", [](Engine& e, const ScriptLine& l) {
        const std::string expected = l.restAfter(2);
        if (e.activeSceneName() == expected) return CommandOutcome{};
        return CommandOutcome::fail("expected scene '" + expected + "', found '" +
                                    e.activeSceneName() + "'");
    });

    addCommand("expect pref", [](Engine&, const ScriptLine& l) {
        if (l.words.size() < 4) return CommandOutcome::fail("expect pref takes KEY VALUE");
        const std::string& key = l.words[2];
        const std::string expected = l.restAfter(3);
        // Stays when no entry has the key, so `expect pref KEY absent` checks that nothing is
        // stored under it.
        std::string found = "absent";
        for (const PrefEntry& entry : prefs().entries())
            if (entry.key == key) found = entry.value;
        bool same = found == expected;
        float a, b;
        // Texts that differ may still be the same number, such as 0.5 and 0.50. The tolerance
        // grows with the expected value, 0.001 for 1000, and is at least 0.000001 near zero.
        if (!same && toFloat(found, a) && toFloat(expected, b))
            same = std::fabs(a - b) <= 1e-6f * std::max(1.f, std::fabs(b));
        if (same) return CommandOutcome{};
        return CommandOutcome::fail("expected pref " + key + " = " + expected + ", found " + found);
    });

    addCommand("expect log", [this](Engine&, const ScriptLine& l) {
        const std::string text = l.restAfter(2);
        if (log_.contains(text)) return CommandOutcome{};
        return CommandOutcome::fail("expected a log line containing '" + text + "', found none");
    });

    // Makes both commands from one body. An object counts as inactive when a parent is switched
    // off too, and a name that is not found fails either command, so `expect inactive` cannot be
    // used to check that an object is gone.
    const auto expectActive = [](bool wanted) {
        return [wanted](Engine& e, const ScriptLine& l) {
            const std::string name = l.restAfter(2);
            GameObject* o = findAnyByName(e, name);
            if (!o)
                return CommandOutcome::fail("expected an object named '" + name + "', found none");
            if (o->activeInHierarchy() == wanted) return CommandOutcome{};
            return CommandOutcome::fail("expected '" + name + "' " +
                                        (wanted ? "active" : "inactive") + ", found it " +
                                        (wanted ? "inactive" : "active"));
        };
    };
    addCommand("expect active", expectActive(true));
    addCommand("expect inactive", expectActive(false));

    addCommand("print", [](Engine&, const ScriptLine& l) {
        // Flushed at once: a tool watching the run takes the line as a moment reached.
        std::cout << l.restAfter(1) << std::endl;
        return CommandOutcome{};
    });

    addCommand("sleep", [](Engine&, const ScriptLine& l) {
        float seconds;
        if (l.words.size() != 2 || !toFloat(l.words[1], seconds) || seconds < 0.f)
            return CommandOutcome::fail("sleep takes a number of seconds");
        // The whole game stops: a tool watching the run acts on its files meanwhile.
        std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        return CommandOutcome{};
    });

    // The hook outlasts this line: it stays on the prefs for later transactions until something
    // replaces it. With 0 seconds it still prints each key.
    addCommand("pause transactions", [](Engine&, const ScriptLine& l) {
        float seconds;
        if (l.words.size() != 3 || !toFloat(l.words[2], seconds) || seconds < 0.f)
            return CommandOutcome::fail("pause transactions takes a number of seconds");
        // A moment between two writes of one reward, for the kill trials to kill in.
        prefs().onWriteInTransaction = [seconds](const std::string& key) {
            // Printed and flushed before the sleep, so a watching tool learns the key while the
            // transaction is being held.
            std::cout << "transaction: " << key << std::endl;
            std::this_thread::sleep_for(std::chrono::duration<float>(seconds));
        };
        return CommandOutcome{};
    });

    addCommand("dump prefs", [](Engine&, const ScriptLine&) {
        // Key, type and value come in the order `set pref` takes them.
        for (const PrefEntry& entry : prefs().entries())
            std::cout << entry.key << " " << prefTypeName(entry.type) << " " << entry.value << "\n";
        return CommandOutcome{};
    });

    addCommand("dump scene", [](Engine& e, const ScriptLine&) {
        std::cout << "scene " << e.activeSceneName() << "\n";
        // Roots start at depth 1, indented under the scene line. The objects kept across scene
        // loads follow those of the active scene with no heading between.
        for (GameObject* root : e.activeScene().rootObjects()) dumpObject(*root, 1, std::cout);
        for (GameObject* root : e.persistentScene().rootObjects()) dumpObject(*root, 1, std::cout);
        return CommandOutcome{};
    });
}

}  // namespace qb::app
