#pragma once
// The local notification service, as an engine service: channels, notifications scheduled
// once or repeating, their status by identifier, updates and cancellation, and the tray of
// shown notifications. Gameplay asks qb::notifications().
//
// The schedule lives in memory until the app gives the service a file (in the data folder);
// from then every change is written at once, so a schedule survives restarts and kills. While
// the game runs, the service looks at the wall clock once a second and shows what is due
// through a swappable presenter: the app installs the desktop's notification service
// (libnotify), tests a recording one, and by default a due notification is one log line.
// Times that passed while the game was not running are not shown late: a repeating
// notification moves on to its next time, a one-off becomes Undetermined.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>

#include "engine/core/engine_system.h"
#include "engine/notifications/notification.h"

namespace qb {

class NotificationPresenter {
  public:
    virtual ~NotificationPresenter() = default;
    virtual void show(const ScheduledNotification& notification) = 0;
    virtual void withdraw(int id) = 0;  // no longer in the tray
};

// "Notification: <title> - <text>" at info.
class LogPresenter : public NotificationPresenter {
  public:
    void show(const ScheduledNotification& notification) override;
    void withdraw(int) override {}
};

// The system's notification service: the desktop's through libnotify, the browser's
// Notification API on the web. Where it cannot be reached (no desktop session, a player who did
// not allow notifications) it says so in one log line, at the first notification, and shows the
// rest in the log.
std::unique_ptr<NotificationPresenter> makeSystemPresenter(const std::string& appName);

class NotificationCenter : public EngineSystem {
  public:
    using Clock = std::function<LocalTime()>;

    // Null presenter: the log. Null clock: the device's wall clock.
    explicit NotificationCenter(std::unique_ptr<NotificationPresenter> presenter = nullptr,
                                Clock clock = nullptr);

    // Reads the schedule kept in `file` (see loadScheduleFile) and writes every change there.
    void keepIn(std::filesystem::path file);
    void install(std::unique_ptr<NotificationPresenter> presenter);

    // A channel with the same identifier is replaced.
    void registerChannel(const NotificationChannel& channel);
    // Schedules on `channel` and returns the new identifier.
    int send(const Notification& notification, const std::string& channel);
    // Schedules under `id`, replacing any notification that had it.
    void sendWithId(int id, const Notification& notification, const std::string& channel);
    // Replaces the notification `id` if there is one (else nothing).
    void update(int id, const Notification& notification, const std::string& channel);
    NotificationStatus status(int id) const;
    // Unschedules `id` and takes it from the tray.
    void cancel(int id);
    // Empties the tray; what is scheduled stays scheduled.
    void cancelAllDisplayed();

    const NotificationSchedule& schedule() const { return schedule_; }
    LocalTime now() const { return clock_(); }

    // Shows what is due (at most once a second of real time).
    void beforeFrame(Engine& engine) override;
    // Shows what is due by `time` now; the frame hook calls it with the clock.
    void deliverDue(LocalTime time);

  private:
    ScheduledNotification* find(int id);
    const ScheduledNotification* find(int id) const;
    void forgetMissed();
    void changed();

    std::unique_ptr<NotificationPresenter> presenter_;
    Clock clock_;
    std::optional<std::filesystem::path> file_;
    NotificationSchedule schedule_;
    LocalTime startedAt_{};
    double sinceLastLook_ = 0.0;
};

// The running engine's notification service; asserts that the engine has one.
NotificationCenter& notifications();

}  // namespace qb
