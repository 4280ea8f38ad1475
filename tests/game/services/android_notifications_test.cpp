// The daily reminder: its time, its texts, the tray at a start, and one reminder however many
// starts there were.
#include "game/services/android_notifications.h"

#include <gtest/gtest.h>

#include "engine/core/scene.h"
#include "engine/notifications/notifications.h"
#include "service_engine.h"

namespace quibbo {
namespace {

using namespace std::chrono;

// Wall-clock times without a zone, so the expected values don't depend on where the test runs.
qb::LocalTime at(year_month_day day, int hour, int minute) {
    return local_days{day} + hours{hour} + minutes{minute};
}

class Reminder : public ::testing::Test {
  protected:
    // One run of the game at `now`: the splash with the reminder, and a look at the clock.
    qb::NotificationCenter& start(qb::LocalTime now, std::vector<std::string> titles = {"A", "B"},
                                  std::vector<std::string> texts = {"x", "y", "z"}) {
        // The static pointer outlives the engine it came from. Clearing it makes this run's
        // component the first one, as in a fresh process, and not a later copy that goes away.
        AndroidNotifications::instance = nullptr;
        clock = now;
        services.reset();  // one engine at a time: the last run ends before the next begins
        services = std::make_unique<test::ServiceEngine>();
        // The clock is read through the fixture on each call, so the centre sees the time this
        // start was given.
        auto center = std::make_unique<qb::NotificationCenter>(nullptr, [this] { return clock; });
        // Each start within a test uses the same file, which is how a schedule passes from one run
        // to the next.
        center->keepIn(folder / "notifications.json");
        services->engine.addSystem(std::move(center));
        // The lists are copied into the builder, so it doesn't refer to this call's parameters,
        // while repeatDays is read through the fixture when the scene is built.
        services->engine.registerScene("Splash", [=, this](qb::Scene& scene) {
            auto& reminder =
                scene.createObject("Notifications").addComponent<AndroidNotifications>();
            reminder.repeatDays = repeatDays;
            reminder.titleVariations = titles;
            reminder.textVariations = texts;
        });
        services->engine.loadFirstScene("Splash");
        services->engine.step();
        // The centre belongs to this run's engine: the reference, and whatever was taken from its
        // schedule, is good only until start is called again.
        return qb::notifications();
    }
    void SetUp() override {
        // The process id keeps test processes running side by side out of each other's folder.
        // Removing it first drops what an earlier process with the same id may have left.
        folder = std::filesystem::temp_directory_path() /
                 ("quibbo-reminder-" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    std::filesystem::path folder;
    qb::LocalTime clock{};
    int repeatDays = 1;
    // Declared last and so destroyed first: the engine's systems still refer to the clock above.
    std::unique_ptr<test::ServiceEngine> services;
};

// The first reminder is one day ahead even though repeatDays is 3, which only sets the spacing
// after that. New Year's Eve also takes the date over the end of a month and a year.
TEST_F(Reminder, AStartAt2015RemindsAt2015TheNextDayAndEveryRepeatDays) {
    repeatDays = 3;
    qb::NotificationCenter& center = start(at(2026y / December / 31, 20, 15));
    ASSERT_EQ(center.schedule().notifications.size(), 1u);
    const qb::ScheduledNotification& s = center.schedule().notifications[0];
    EXPECT_EQ(s.channel, "0");
    EXPECT_EQ(s.notification.fireTime, at(2027y / January / 1, 20, 15));
    EXPECT_EQ(s.notification.repeatDays, 3);
    EXPECT_TRUE(s.notification.autoCancel);
    EXPECT_EQ(s.notification.smallIcon, "icon_0");
    EXPECT_EQ(s.notification.largeIcon, "icon_00");
    EXPECT_EQ(s.notification.intentData, "{\"title\": \"Notification 1\", \"data\": \"200\"}");
    ASSERT_EQ(center.schedule().channels.size(), 1u);
    EXPECT_EQ(center.schedule().channels[0],
              (qb::NotificationChannel{"0", "Lets Play", "Lets Play again",
                                       qb::NotificationImportance::Default}));
}

// One entry in each list leaves a single possible outcome, so the exact words can be checked. The
// default lists of two and three leave it open.
TEST_F(Reminder, OneTitleAndOneTextAreAlwaysTheReminder) {
    for (int run = 0; run < 5; ++run) {
        const auto& s =
            start(at(2026y / December / 24, 9, run), {"Quibbo misses you!"}, {"A cake is waiting."})
                .schedule()
                .notifications.at(0);
        EXPECT_EQ(s.notification.title, "Quibbo misses you!");
        EXPECT_EQ(s.notification.text, "A cake is waiting.");
    }
}

TEST_F(Reminder, AMonthOfDailyStartsLeavesOneReminderMovedToTheNextDay) {
    const local_days first{2026y / December / 1};
    for (int day = 0; day < 30; ++day) start(first + days{day} + hours{8} + minutes{day});
    const auto& all = qb::notifications().schedule().notifications;
    ASSERT_EQ(all.size(), 1u);
    // The last start is day 29 of the loop, 30 December at 08:29, so the reminder stands at 31
    // December 08:29, which is first + 30 days.
    EXPECT_EQ(all[0].notification.fireTime, first + days{30} + hours{8} + minutes{29});
}

TEST_F(Reminder, StartingClearsTheTray) {
    qb::NotificationCenter& first = start(at(2026y / December / 1, 8, 0));
    // Exactly the fire time set by the start on 1 December, so a reminder counts as due at that
    // very minute. Only the argument moves on, not the fixture's clock.
    first.deliverDue(at(2026y / December / 2, 8, 0));  // shown while the game runs
    ASSERT_TRUE(first.schedule().notifications[0].inTray);
    // This ends the first run, so `first` must not be used from here on.
    qb::NotificationCenter& next = start(at(2026y / December / 2, 8, 5));
    EXPECT_FALSE(next.schedule().notifications[0].inTray);
    EXPECT_EQ(next.status(AndroidNotifications::kReminderId), qb::NotificationStatus::Scheduled);
}

TEST_F(Reminder, WithoutTextsNothingIsScheduledAndALaterCopyGoes) {
    // One empty list is enough: there is a text here but no title to go with it.
    qb::NotificationCenter& center = start(at(2026y / December / 1, 8, 0), {}, {"x"});
    EXPECT_TRUE(center.schedule().notifications.empty());
    qb::GameObject& copy = services->engine.createObject("Copy");
    copy.addComponent<AndroidNotifications>();
    // The first component still holds the instance although it scheduled nothing, so the copy's
    // whole object is gone after two frames.
    services->engine.step(2);
    EXPECT_EQ(services->engine.find("Copy"), nullptr);
}

}  // namespace
}  // namespace quibbo
