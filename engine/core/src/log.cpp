/*
 * Sends each message to stderr, when its level is high enough, and to every attached sink,
 * whatever the level. The level functions, write() and warningShownAs() all end in writeShown(),
 * which holds one lock for the whole line. Attaching, detaching and setting the stderr level take
 * the same lock. LogCapture is a sink that lives as long as its object and stores what it hears
 * for later questions.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <map>
#include <mutex>

namespace qb {

const char* logLevelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

namespace log {
namespace {
// Workers log too (the sound device opens on one): one line at a time, whole, to stderr and
// to each sink. Recursive, as a sink may log or detach itself while it runs.
struct State {
    std::recursive_mutex mutex;
    std::map<int, Sink> sinks;
    int nextId = 1;
    LogLevel stderrLevel = LogLevel::Info;
};
State& state() {
    // Built on first use, so logging works even from another file's static initialiser.
    static State s;
    return s;
}
}  // namespace

namespace {
void writeShown(LogLevel level, std::string_view message, LogLevel shownLevel,
                std::string_view shown) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    if (shownLevel >= s.stderrLevel) {
        // The length is passed along because a string_view need not end in a NUL.
        std::fprintf(stderr, "[%s] %.*s\n", logLevelName(shownLevel),
                     static_cast<int>(shown.size()), shown.data());
    }
    if (s.sinks.empty()) return;
    const std::string text(message);
    // A sink may detach itself while it runs, so walk a copy.
    const auto sinks = s.sinks;
    for (const auto& [id, sink] : sinks) sink(level, text);
}
}  // namespace

void write(LogLevel level, std::string_view message) {
    writeShown(level, message, level, message);
}

// Sinks still receive a warning with the full message; only stderr shows the other text, as info.
void warningShownAs(std::string_view message, std::string_view shown) {
    writeShown(LogLevel::Warning, message, LogLevel::Info, shown);
}

void debug(std::string_view message) {
    write(LogLevel::Debug, message);
}
void info(std::string_view message) {
    write(LogLevel::Info, message);
}
void warning(std::string_view message) {
    write(LogLevel::Warning, message);
}
void error(std::string_view message) {
    write(LogLevel::Error, message);
}

int attachSink(Sink sink) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    // Ids count up and are not reused, so a late detach cannot remove somebody else's sink.
    const int id = s.nextId++;
    s.sinks.emplace(id, std::move(sink));
    return id;
}

void detachSink(int id) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.sinks.erase(id);
}

void setStderrLevel(LogLevel level) {
    State& s = state();
    const std::lock_guard lock(s.mutex);
    s.stderrLevel = level;
}

}  // namespace log

LogCapture::LogCapture()
    : sink_(log::attachSink([this](LogLevel level, const std::string& message) {
          lines_.push_back({level, message});
      })) {}

LogCapture::~LogCapture() {
    log::detachSink(sink_);
}

bool LogCapture::contains(std::string_view text) const {
    for (const auto& line : lines_)
        if (line.message.find(text) != std::string::npos) return true;
    return false;
}

// Counts whole messages only, where contains() accepts a part of one.
int LogCapture::count(std::string_view exactMessage) const {
    int n = 0;
    for (const auto& line : lines_)
        if (line.message == exactMessage) ++n;
    return n;
}

}  // namespace qb
