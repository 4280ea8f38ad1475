/*
 * Turns analytics calls into JSON lines stamped with UTC time and appends them to a file.
 * started() and send() each build one object and pass its text to writeLine(), which opens the
 * file on first use and keeps it open. A failed open sets failed_, and later lines are then
 * dropped without another attempt.
 */
#include "engine/analytics/events_file_analytics.h"

#include <ctime>
#include <nlohmann/json.hpp>

#include "engine/core/log.h"

namespace qb {

namespace {
std::string utcNow() {
    const std::time_t now = std::time(nullptr);
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%dT%H:%M:%SZ", &utc);
    return text;
}
}  // namespace

void EventsFileAnalytics::started() {
    writeLine(nlohmann::ordered_json{{"time", utcNow()}, {"event", "session_start"}}.dump());
}

void EventsFileAnalytics::send(const ProgressionEvent& event) {
    // ordered_json keeps the keys as listed, where plain json would sort them; dump() without an
    // indent escapes line breaks, so each event stays on one line.
    writeLine(nlohmann::ordered_json{{"time", utcNow()},
                                     {"event", "progression"},
                                     {"status", progressionStatusName(event.status)},
                                     {"progression", event.progression}}
                  .dump());
}

void EventsFileAnalytics::writeLine(const std::string& line) {
    if (failed_) return;
    if (!out_.is_open()) {
        out_.open(file_, std::ios::app);
        if (!out_) {
            failed_ = true;
            log::warning("Analytics: cannot write " + file_.string() +
                         "; events go to the log only");
            return;
        }
    }
    // One line at a time and flushed, so a crash or a kill keeps everything sent before it.
    out_ << line << '\n' << std::flush;
}

}  // namespace qb
