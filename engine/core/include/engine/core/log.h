#pragma once
// The engine log: info, warning and error lines to stderr and to every attached sink.
// Behaviour that the game promises in its log (e.g. "Player Died") goes through here, so
// tests attach a sink and assert on exact message texts. Any thread may log: lines never
// interleave, and sinks see one line at a time.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace qb {

enum class LogLevel { Debug, Info, Warning, Error };

const char* logLevelName(LogLevel level);

namespace log {

using Sink = std::function<void(LogLevel, const std::string&)>;

void debug(std::string_view message);
void info(std::string_view message);
void warning(std::string_view message);
void error(std::string_view message);
void write(LogLevel level, std::string_view message);
// A warning whose exact text is for the log's readers (the sinks: tests, the log file), shown
// on stderr, which a person at the terminal reads, as `shown`, an info line: for an expected
// state of the machine (no local service running) that the game answers by itself.
void warningShownAs(std::string_view message, std::string_view shown);

// Returns an id for detachSink. Sinks see every line, debug included.
int attachSink(Sink sink);
void detachSink(int id);

// Lines below this level are not written to stderr (sinks still see them). Info by default.
void setStderrLevel(LogLevel level);

}  // namespace log

// Records every line while alive; the usual way for a test to read the log.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string message;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    const std::vector<Line>& lines() const { return lines_; }
    bool contains(std::string_view text) const;      // some line contains text
    int count(std::string_view exactMessage) const;  // lines equal to the message
    void clear() { lines_.clear(); }

  private:
    std::vector<Line> lines_;
    int sink_;
};

}  // namespace qb
