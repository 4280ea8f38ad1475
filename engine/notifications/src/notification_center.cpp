// The service: the schedule's operations, the status rules, and the once-a-second look at
// the clock that shows what is due.

#include <algorithm>
#include <cassert>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/notifications/notifications.h"
#include "engine/notifications/schedule_file.h"

namespace qb {

namespace {
constexpr double kLookEverySeconds = 1.0;

// The first time after `time` on the notification's repeat.
LocalTime nextAfter(const Notification& n, LocalTime time) {
    // Callers make sure repeatDays is above 0; a zero step would divide by zero below.
    const auto step = std::chrono::days{n.repeatDays};
    LocalTime next = n.fireTime;
    if (next > time) return next;
    // Whole steps already passed, plus one, so the result is strictly later than `time`. With a
    // fireTime on the 1st at 20:00 and a repeat of 2 days, the 4th at 21:00 gives 3 days 1 hour /
    // 2 days = 1, plus 1 is 2 steps: the 5th at 20:00.
    const auto steps = (time - next) / step + 1;
    return next + steps * step;
}
}  // namespace

void LogPresenter::show(const ScheduledNotification& notification) {
    log::info("Notification: " + notification.notification.title + " - " +
              notification.notification.text);
}

NotificationCenter::NotificationCenter(std::unique_ptr<NotificationPresenter> presenter,
                                       Clock clock)
    : clock_(clock ? std::move(clock) : Clock(localNow)) {
    install(std::move(presenter));
    startedAt_ = clock_();
}

void NotificationCenter::install(std::unique_ptr<NotificationPresenter> presenter) {
    presenter_ = presenter ? std::move(presenter) : std::make_unique<LogPresenter>();
}

// Replaces the schedule in memory with the file's, so it belongs before channels are registered or
// notifications sent. From here on each change is saved.
void NotificationCenter::keepIn(std::filesystem::path file) {
    file_ = std::move(file);
    schedule_ = loadScheduleFile(*file_);
    // Taken again so that whatever fell due up to this moment counts as missed and deliverDue
    // passes over it.
    startedAt_ = clock_();
    forgetMissed();
}

void NotificationCenter::forgetMissed() {
    // Nobody was there to see them; a reminder shown late to a player who is already playing
    // would only nag.
    bool moved = false;
    for (auto& s : schedule_.notifications) {
        if (s.notification.repeatDays > 0 && s.notification.fireTime <= startedAt_) {
            s.notification.fireTime = nextAfter(s.notification, startedAt_);
            moved = true;
        }
    }
    if (moved) changed();
}

void NotificationCenter::registerChannel(const NotificationChannel& channel) {
    auto& channels = schedule_.channels;
    const auto same = std::find_if(channels.begin(), channels.end(),
                                   [&](const auto& c) { return c.id == channel.id; });
    // An unchanged channel can be registered at every start without rewriting the file.
    if (same != channels.end() && *same == channel) return;
    if (same != channels.end()) {
        *same = channel;
    } else {
        channels.push_back(channel);
    }
    changed();
}

int NotificationCenter::send(const Notification& notification, const std::string& channel) {
    const int id = schedule_.nextId;
    sendWithId(id, notification, channel);
    return id;
}

void NotificationCenter::sendWithId(int id, const Notification& notification,
                                    const std::string& channel) {
    // Withdrawn while the old entry still says it is in the tray; once that is erased, nothing
    // here remembers to take it down.
    if (ScheduledNotification* old = find(id); old && old->inTray) presenter_->withdraw(id);
    std::erase_if(schedule_.notifications, [id](const auto& s) { return s.id == id; });
    schedule_.notifications.push_back({id, channel, notification, false, false});
    // Keeps send from handing out an id already in use: with nextId at 3, sending with id 7 moves
    // it to 8.
    schedule_.nextId = std::max(schedule_.nextId, id + 1);
    changed();
}

void NotificationCenter::update(int id, const Notification& notification,
                                const std::string& channel) {
    // An unknown id is ignored, so an update cannot bring back a cancelled notification; a known
    // one starts afresh as not delivered.
    if (!find(id)) return;
    sendWithId(id, notification, channel);
}

NotificationStatus NotificationCenter::status(int id) const {
    const ScheduledNotification* s = find(id);
    return s ? statusOf(*s, startedAt_) : NotificationStatus::Unavailable;
}

void NotificationCenter::cancel(int id) {
    const ScheduledNotification* s = find(id);
    if (!s) return;
    if (s->inTray) presenter_->withdraw(id);
    std::erase_if(schedule_.notifications, [id](const auto& n) { return n.id == id; });
    changed();
}

void NotificationCenter::cancelAllDisplayed() {
    bool any = false;
    for (auto& s : schedule_.notifications) {
        if (!s.inTray) continue;
        presenter_->withdraw(s.id);
        s.inTray = false;
        any = true;
    }
    // A one-off that has been shown and left the tray is over.
    const auto over = std::erase_if(schedule_.notifications, [](const auto& s) {
        return s.delivered && s.notification.repeatDays == 0 && !s.inTray;
    });
    if (any || over > 0) changed();
}

void NotificationCenter::beforeFrame(Engine& engine) {
    // Unscaled time, so that a paused or slowed game still gets its reminders.
    sinceLastLook_ += engine.time().unscaledDeltaTime;
    if (sinceLastLook_ < kLookEverySeconds) return;
    // Reset rather than reduced by a second: one look handles all that is due by the clock, so a
    // long frame needs no catching up.
    sinceLastLook_ = 0.0;
    deliverDue(clock_());
}

void NotificationCenter::deliverDue(LocalTime time) {
    bool any = false;
    for (auto& s : schedule_.notifications) {
        Notification& n = s.notification;
        // Nothing due at or before startedAt_ is shown, which keeps missed ones quiet. The
        // delivered flag bars one-offs only; a repeat is kept from showing twice by its moved
        // fireTime.
        const bool due =
            n.fireTime <= time && n.fireTime > startedAt_ && (n.repeatDays > 0 || !s.delivered);
        if (!due) continue;
        presenter_->show(s);
        s.delivered = s.inTray = true;
        // Moved past `time` in one go, so several repeats passed since the last look show once.
        if (n.repeatDays > 0) n.fireTime = nextAfter(n, time);
        any = true;
    }
    if (any) changed();
}

ScheduledNotification* NotificationCenter::find(int id) {
    for (auto& s : schedule_.notifications)
        if (s.id == id) return &s;
    return nullptr;
}

const ScheduledNotification* NotificationCenter::find(int id) const {
    for (const auto& s : schedule_.notifications)
        if (s.id == id) return &s;
    return nullptr;
}

void NotificationCenter::changed() {
    // Without keepIn the schedule lives in memory only. A failed save is logged by
    // saveScheduleFile, and the change stands in memory.
    if (file_) saveScheduleFile(*file_, schedule_);
}

NotificationCenter& notifications() {
    NotificationCenter* system = engine().findSystem<NotificationCenter>();
    assert(system && "the engine has no notification service");
    return *system;
}

}  // namespace qb
