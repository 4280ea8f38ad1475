#pragma once
// Scripted runs (--script FILE): one command a line, '#' starts a comment.
//   wait SECONDS                  run frames until that much time has passed
//   tap X Y                       one finger down and up at pixel X Y (origin bottom-left)
//   swipe up|down|left|right [PX] one finger from the screen centre, 80 px, over a few frames
//   touch down|move|up X Y        one touch event, then one frame
//   key NAME                      pressed in one frame, released in the next
//   set pref KEY int|float|string VALUE
//   expect scene NAME | expect pref KEY VALUE|absent | expect log TEXT
//   expect active NAME | expect inactive NAME
//   dump prefs | dump scene
//   print TEXT                    the text on standard output, flushed (marks for tools)
//   sleep SECONDS                 the game stops that long in real time (tools act meanwhile)
//   pause transactions SECONDS    each later write inside a store transaction prints
//                                 "transaction: KEY" and waits that long (kill trials)
// Modules add more commands (the UI adds press, expect text, expect interactable; a window
// adds screenshot and background).

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/core/log.h"

namespace qb {
class Engine;
}

namespace qb::app {

struct ScriptLine {
    int number = 0;
    std::vector<std::string> words;  // the command and its arguments
    std::string text;                // the whole line without its comment, trimmed
    // Everything after the first `count` words, as written (for values with spaces).
    std::string restAfter(std::size_t count) const;
};

// A finite number written whole ("0.5", not "0.5s"), for commands' arguments.
bool toFloat(const std::string& text, float& out);

// What a command asks of the frames that follow it.
struct CommandOutcome {
    std::string failure;                              // non-empty: the script fails with this
    std::vector<std::function<void()>> frameActions;  // one runs before each following frame
    std::optional<double> waitSeconds;                // then run frames for this long
    static CommandOutcome fail(std::string why) { return {std::move(why), {}, {}}; }
};

class ScriptRunner {
  public:
    using Command = std::function<CommandOutcome(Engine&, const ScriptLine&)>;
    enum class Status { Running, Passed, Failed };

    // Reads the script; null with `error` set when the file cannot be read. Commands are
    // checked as they run, so modules can add theirs first.
    static std::unique_ptr<ScriptRunner> load(const std::string& path, std::string& error);
    static std::unique_ptr<ScriptRunner> fromText(const std::string& text);

    // Adds or replaces a command (before the script runs).
    void addCommand(std::string name, Command command);
    void setScreenSize(glm::vec2 size) { screenSize_ = size; }
    glm::vec2 screenSize() const { return screenSize_; }
    const LogCapture& log() const { return log_; }

    // Called before every frame: runs commands until one needs frames, or the script ends.
    Status beforeFrame(Engine& engine);
    const std::string& failure() const { return failure_; }  // "script: line N: ..."

  private:
    explicit ScriptRunner(std::vector<ScriptLine> lines);
    void addStandardCommands();
    void runLine(Engine& engine, const ScriptLine& line);

    std::vector<ScriptLine> lines_;
    std::map<std::string, Command> commands_;
    std::size_t next_ = 0;
    std::vector<std::function<void()>> pending_;
    std::size_t pendingIndex_ = 0;
    std::optional<double> waitUntil_;  // engine real time at which the wait ends
    glm::vec2 screenSize_{540.f, 1110.f};
    std::string failure_;
    Status status_ = Status::Running;
    LogCapture log_;
};

}  // namespace qb::app
