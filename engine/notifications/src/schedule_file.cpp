// The schedule's file: writing, parsing (every field checked, one clear error), and the
// load/save pair with its safe defaults.

#include "engine/notifications/schedule_file.h"

#include "engine/core/regular_file.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/log.h"

namespace qb {

namespace {
using nlohmann::json;

nlohmann::ordered_json channelJson(const NotificationChannel& c) {
    return {{"id", c.id},
            {"name", c.name},
            {"description", c.description},
            {"importance", static_cast<int>(c.importance)}};
}

// The keys and value types must match what notificationFrom reads: a key renamed on one side only
// makes the whole file fail to parse. The ordered JSON type keeps the keys in the sequence given
// here.
nlohmann::ordered_json notificationJson(const ScheduledNotification& s) {
    const Notification& n = s.notification;
    return {{"id", s.id},
            {"channel", s.channel},
            {"title", n.title},
            {"text", n.text},
            {"smallIcon", n.smallIcon},
            {"largeIcon", n.largeIcon},
            {"fireTime", formatLocalTime(n.fireTime)},
            {"repeatDays", n.repeatDays},
            {"autoCancel", n.autoCancel},
            {"intentData", n.intentData},
            {"delivered", s.delivered},
            {"inTray", s.inTray}};
}

// Thrown by the readers below and caught in parseScheduleText, which turns it into the result's
// error text.
struct BadField {
    std::string what;
};

// Reads a required member of type std::string, bool or int; the type check has branches for just
// these three. There are no defaults: an absent key throws, as does a mismatched type, so 3.0 is
// refused where an int is wanted.
template <class T>
T field(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end()) throw BadField{std::string("missing \"") + name + "\""};
    const bool right = [&] {
        if constexpr (std::is_same_v<T, std::string>) return it->is_string();
        if constexpr (std::is_same_v<T, bool>) return it->is_boolean();
        if constexpr (std::is_same_v<T, int>) return it->is_number_integer();
    }();
    if (!right) throw BadField{std::string("\"") + name + "\" has the wrong type"};
    if constexpr (std::is_same_v<T, int>) {
        // Read wide before narrowing, so 3000000000 is reported as out of range instead of being
        // squeezed into an int. The limit of a billion also leaves room for the id + 1 in
        // parseScheduleText.
        const auto wide = it->template get<long long>();
        if (wide < -1'000'000'000LL || wide > 1'000'000'000LL)
            throw BadField{std::string("\"") + name + "\" is out of range"};
        return static_cast<int>(wide);
    } else {
        return it->template get<T>();
    }
}

// The reference points into the caller's JSON object, which must outlive its use.
const json& arrayField(const json& object, const char* name) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_array())
        throw BadField{std::string("\"") + name + "\" is not a list"};
    return *it;
}

NotificationChannel channelFrom(const json& j) {
    if (!j.is_object()) throw BadField{"a channel is not an object"};
    NotificationChannel c{field<std::string>(j, "id"), field<std::string>(j, "name"),
                          field<std::string>(j, "description")};
    const int importance = field<int>(j, "importance");
    // Checked before the cast, so a number outside 0 to 4 never becomes an enum value.
    if (importance < 0 || importance > 4) throw BadField{"\"importance\" is not 0 to 4"};
    c.importance = static_cast<NotificationImportance>(importance);
    return c;
}

ScheduledNotification notificationFrom(const json& j) {
    if (!j.is_object()) throw BadField{"a notification is not an object"};
    ScheduledNotification s;
    s.id = field<int>(j, "id");
    s.channel = field<std::string>(j, "channel");
    Notification& n = s.notification;
    n.title = field<std::string>(j, "title");
    n.text = field<std::string>(j, "text");
    n.smallIcon = field<std::string>(j, "smallIcon");
    n.largeIcon = field<std::string>(j, "largeIcon");
    const auto time = parseLocalTime(field<std::string>(j, "fireTime"));
    if (!time) throw BadField{"\"fireTime\" is not a time like 2026-12-25T20:15:00"};
    n.fireTime = *time;
    n.repeatDays = field<int>(j, "repeatDays");
    if (n.repeatDays < 0 || n.repeatDays > 3660) throw BadField{"\"repeatDays\" is not 0 to 3660"};
    n.autoCancel = field<bool>(j, "autoCancel");
    n.intentData = field<std::string>(j, "intentData");
    s.delivered = field<bool>(j, "delivered");
    s.inTray = field<bool>(j, "inTray");
    return s;
}
}  // namespace

std::string writeScheduleText(const NotificationSchedule& schedule) {
    using ordered = nlohmann::ordered_json;
    ordered channels = ordered::array();
    for (const auto& c : schedule.channels) channels.push_back(channelJson(c));
    ordered notifications = ordered::array();
    for (const auto& n : schedule.notifications) notifications.push_back(notificationJson(n));
    return ordered{{"nextId", schedule.nextId},
                   {"channels", channels},
                   {"notifications", notifications}}
               .dump(2) +
           "\n";
}

ScheduleParse parseScheduleText(const std::string& text) {
    ScheduleParse result;
    // With exceptions turned off, malformed text comes back as a discarded value, which the next
    // test handles together with valid JSON that is not an object.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        result.error = "not a JSON object";
        return result;
    }
    try {
        NotificationSchedule& s = result.schedule;
        s.nextId = field<int>(root, "nextId");
        for (const json& c : arrayField(root, "channels")) s.channels.push_back(channelFrom(c));
        for (const json& n : arrayField(root, "notifications")) {
            s.notifications.push_back(notificationFrom(n));
            // Keeps nextId above every id in the list, even if the file disagrees: with nextId 3
            // and a notification of id 7 it becomes 8, so the next id handed out cannot repeat a
            // stored one.
            if (s.notifications.back().id >= s.nextId) s.nextId = s.notifications.back().id + 1;
        }
    } catch (const BadField& bad) {
        // Drops the entries read before the bad one, so a failed parse returns an error and no
        // half-filled schedule.
        result = ScheduleParse{};
        result.error = bad.what;
    }
    return result;
}

namespace {
// "<file>.bad", else the first of "<file>.bad-2", "-3"... that is free.
std::filesystem::path unusedBadName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".bad";
    std::filesystem::path name = stem;
    std::error_code ec;
    // symlink_status looks at the link itself, so a dangling link also counts as a taken name.
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, ec)); ++n)
        name = stem + "-" + std::to_string(n);
    return name;
}
}  // namespace

NotificationSchedule loadScheduleFile(const std::filesystem::path& file) {
    std::error_code ec;
    // No file is the normal state before the first save, so it gives an empty schedule without a
    // warning.
    if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec))) return {};
    std::string why;
    const std::optional<std::string> text = regular_file::read(file, kMaxScheduleBytes, why);
    ScheduleParse parsed;
    // An unreadable file and an unparsable one both end up in parsed.error and share the handling
    // below.
    if (!text) {
        parsed.error = "cannot be read (" + why + ")";
    } else {
        parsed = parseScheduleText(*text);
    }
    if (parsed.error.empty()) return parsed.schedule;
    const std::filesystem::path aside = unusedBadName(file);
    // The rename comes before the empty schedule is returned, because a later save to the same
    // path would replace the old contents.
    std::filesystem::rename(file, aside, ec);
    log::warning("Notifications: " + file.string() + " " + parsed.error +
                 "; starting an empty schedule (the old file is kept as " + aside.string() + ")");
    return {};
}

bool saveScheduleFile(const std::filesystem::path& file, const NotificationSchedule& schedule) {
    std::filesystem::path temporary = file;
    // The temporary sits in the same directory as the target, so the rename stays within one file
    // system. Until then the previous schedule is untouched.
    temporary += ".new";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << writeScheduleText(schedule);
        // Flushing brings out write errors, such as a full disk, while the old file can still be
        // kept. The enclosing block then closes the stream before the rename.
        if (!out.flush()) {
            log::warning("Notifications: cannot write " + temporary.string() +
                         "; the schedule is kept in memory only");
            return false;
        }
    }
    std::error_code ec;
    std::filesystem::rename(temporary, file, ec);
    if (ec) {
        log::warning("Notifications: cannot replace " + file.string() + ": " + ec.message());
        return false;
    }
    return true;
}

}  // namespace qb
