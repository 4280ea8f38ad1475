// The local notification service: statuses, the tray, due times on a clock the test turns, and
// the schedule kept on disk.
#include "engine/notifications/notifications.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/core/log.h"
#include "engine/notifications/schedule_file.h"

namespace qb::test {
namespace {

using namespace std::chrono;

LocalTime at(int day, int hour, int minute = 0) {
    return local_days{2026y / December / day} + hours{hour} + minutes{minute};
}

// Kept outside the presenter because the center takes ownership of that one; the record stays
// readable whatever happens to the center.
struct Shown {
    std::vector<std::string> titles;
    std::vector<int> withdrawn;
};

class RecordingPresenter : public NotificationPresenter {
  public:
    explicit RecordingPresenter(Shown& shown) : shown_(shown) {}
    void show(const ScheduledNotification& n) override {
        shown_.titles.push_back(n.notification.title);
    }
    void withdraw(int id) override { shown_.withdrawn.push_back(id); }

  private:
    Shown& shown_;
};

class Center : public ::testing::Test {
  protected:
    Center() {
        // The process id keeps test programs running at the same time out of each other's folder.
        dir = std::filesystem::temp_directory_path() /
              ("quibbo-notifications-" + std::to_string(::getpid()));
        // A folder left by an earlier process with the same id would otherwise bring its old
        // schedule into this test.
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    ~Center() override { std::filesystem::remove_all(dir); }

    // The clock lambda reads the field at each call, so assigning to clock later moves time for a
    // center already open. It captures the fixture, which the center therefore must not outlive.
    // keepIn() also brings back a schedule already in the file.
    std::unique_ptr<NotificationCenter> open() {
        auto center = std::make_unique<NotificationCenter>(
            std::make_unique<RecordingPresenter>(shown), [this] { return clock; });
        center->keepIn(dir / "notifications.json");
        return center;
    }
    // With repeatDays 0 the notification is a one-off; 1 makes it daily.
    static Notification reminder(LocalTime time, int repeatDays, std::string title = "Come back") {
        Notification n;
        n.title = std::move(title);
        n.text = "Quibbo waits";
        n.fireTime = time;
        n.repeatDays = repeatDays;
        return n;
    }

    std::filesystem::path dir;
    // 24 December 2026, 20:15. Tests pick fire times after it when a notification should start out
    // as scheduled.
    LocalTime clock = at(24, 20, 15);
    Shown shown;
};

TEST_F(Center, StatusesThroughALifeOfOneOffAndRepeatingNotifications) {
    auto center = open();
    const int once = center->send(reminder(at(24, 21), 0, "once"), "0");
    const int daily = center->send(reminder(at(24, 22), 1, "daily"), "0");
    EXPECT_NE(once, daily);
    EXPECT_EQ(center->status(once), NotificationStatus::Scheduled);
    EXPECT_EQ(center->status(99), NotificationStatus::Unavailable);

    // 22:30 lies past both fire times, 21:00 and 22:00, so one delivery shows both.
    clock = at(24, 22, 30);
    center->deliverDue(clock);
    EXPECT_EQ(shown.titles, (std::vector<std::string>{"once", "daily"}));
    EXPECT_EQ(center->status(once), NotificationStatus::Delivered);
    EXPECT_EQ(center->status(daily), NotificationStatus::Scheduled);
    // The daily one moves on by a day, from the 24th at 22:00 to the 25th. It is still at index 1
    // because the delivered one-off keeps its place in the schedule.
    EXPECT_EQ(center->schedule().notifications[1].notification.fireTime, at(25, 22));
    center->deliverDue(clock);
    EXPECT_EQ(shown.titles.size(), 2u) << "shown twice";

    center->cancelAllDisplayed();
    // The daily one is withdrawn too: its earlier showing was still in the tray although its
    // status had gone back to Scheduled.
    EXPECT_EQ(shown.withdrawn, (std::vector<int>{once, daily}));
    EXPECT_EQ(center->status(once), NotificationStatus::Unavailable)
        << "a dismissed one-off is over";
    EXPECT_EQ(center->status(daily), NotificationStatus::Scheduled);
    center->cancel(daily);
    EXPECT_EQ(center->status(daily), NotificationStatus::Unavailable);
}

TEST_F(Center, SendingUnderAnIdentifierReplacesAndUpdateNeedsOne) {
    auto center = open();
    center->sendWithId(1, reminder(at(25, 9), 1, "first"), "0");
    center->sendWithId(1, reminder(at(26, 9), 1, "second"), "0");
    // No notification has id 7, so the update must neither add an entry nor touch the one under id
    // 1.
    center->update(7, reminder(at(26, 9), 1, "nobody"), "0");
    ASSERT_EQ(center->schedule().notifications.size(), 1u);
    EXPECT_EQ(center->schedule().notifications[0].notification.title, "second");
    // The next free id follows the 1 given by hand; the ignored update to 7 has not pushed it
    // further.
    EXPECT_EQ(center->send(reminder(at(26, 9), 0), "0"), 2);
}

TEST_F(Center, TheScheduleSurvivesARestartAndMissedTimesAreNotShownLate) {
    {
        // The inner scope destroys this center before the second one opens the same file.
        auto center = open();
        center->registerChannel({"0", "Lets Play", "Lets Play again"});
        center->send(reminder(at(25, 8), 1, "daily"), "0");
        center->send(reminder(at(25, 9), 0, "once"), "0");
    }
    clock = at(27, 12);  // the game was closed through both times
    auto center = open();
    EXPECT_EQ(center->schedule().channels.size(), 1u);
    ASSERT_EQ(center->schedule().notifications.size(), 2u);
    // The daily times on the 25th, 26th and 27th at 8:00 are all before the clock, the 27th at
    // 12:00, so the next is the 28th.
    EXPECT_EQ(center->schedule().notifications[0].notification.fireTime, at(28, 8));
    // Id 2 is the one-off whose time passed while no center was open: it stays in the schedule,
    // but counts neither as delivered nor as scheduled.
    EXPECT_EQ(center->status(2), NotificationStatus::Undetermined);
    center->deliverDue(clock);
    EXPECT_TRUE(shown.titles.empty());
    // Moved on in the file too.
    EXPECT_EQ(loadScheduleFile(dir / "notifications.json").notifications[0].notification.fireTime,
              at(28, 8));
}

TEST(ScheduleFile, WritesWhatItReads) {
    NotificationSchedule schedule;
    schedule.nextId = 4;
    schedule.channels.push_back({"0", "Lets Play", "Lets Play again"});
    // The two flags differ, so a writer or reader that swapped them would fail the comparison
    // below.
    ScheduledNotification s{3, "0", {}, true, false};
    // Quotes, a line break and JSON inside a string all need escaping; the two icon names differ
    // so that a mix-up shows.
    s.notification = {"T \"quoted\"", "Text\nline",
                      "icon_0",       "icon_00",
                      at(25, 20, 15), 2,
                      true,           "{\"title\": \"Notification 1\", \"data\": \"200\"}"};
    schedule.notifications.push_back(s);
    const ScheduleParse parsed = parseScheduleText(writeScheduleText(schedule));
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(parsed.schedule, schedule);
}

TEST(ScheduleFile, BadTextIsOneErrorAndAnEmptySchedule) {
    // The start of a valid schedule. The entry below lacks fireTime and repeatDays, which each
    // case appends before closing the brackets, so just one value is wrong at a time.
    const std::string good = R"({"nextId":2,"channels":[],"notifications":[)";
    const std::string entry =
        R"("id":1,"channel":"0","title":"t","text":"x","smallIcon":"","largeIcon":"",)"
        R"("autoCancel":true,"intentData":"","delivered":false,"inTray":false)";
    // In order: no text, a wrong root, a number given as a string, an object in place of a list, a
    // channel lacking fields, and an id beyond 32 bits.
    const char* cases[] = {
        "",
        "[]",
        "{\"nextId\":\"2\",\"channels\":[],\"notifications\":[]}",
        "{\"nextId\":2,\"channels\":{},\"notifications\":[]}",
        "{\"nextId\":2,\"channels\":[{\"id\":\"0\"}],\"notifications\":[]}",
        "{\"nextId\":99999999999,\"channels\":[],\"notifications\":[]}",
    };
    for (const char* text : cases) {
        const ScheduleParse parsed = parseScheduleText(text);
        EXPECT_NE(parsed.error, "") << text;
        EXPECT_EQ(parsed.schedule, NotificationSchedule{}) << text;
    }
    // A day that February lacks, a space in place of the T, an hour past 23, and a number where a
    // string belongs.
    for (const std::string time :
         {"\"2026-02-30T10:00:00\"", "\"2026-12-25 20:15:00\"", "\"2026-12-25T24:00:00\"", "5"}) {
        const std::string text =
            good + "{" + entry + R"(,"fireTime":)" + time + R"(,"repeatDays":1}]})";
        EXPECT_NE(parseScheduleText(text).error, "") << time;
    }
    const std::string negative =
        good + "{" + entry + R"(,"fireTime":"2026-12-25T20:15:00","repeatDays":-1}]})";
    EXPECT_NE(parseScheduleText(negative).error, "");
}

// A broken file, and one too large to be a schedule of this game (read whole it would cost
// seconds and a gigabyte), is set aside with one warning; every copy set aside is kept.
TEST_F(Center, ABrokenOrOversizedFileIsSetAsideWithOneWarningAndEveryCopyIsKept) {
    // The padding alone exceeds the limit, and the text is well-formed JSON, so broken syntax
    // cannot be what gets it refused.
    const std::string oversized = R"({"nextId":1,"channels":[],"notifications":[],"padding":")" +
                                  std::string(kMaxScheduleBytes, ' ') + "\"}";
    const std::string contents[] = {"{ not json", oversized, "[]"};
    const char* copies[] = {"notifications.json.bad", "notifications.json.bad-2",
                            "notifications.json.bad-3"};
    for (std::size_t i = 0; i < std::size(contents); ++i) {
        SCOPED_TRACE(i);
        { std::ofstream(dir / "notifications.json") << contents[i]; }
        // Capturing starts before open(), since the file is read and set aside in there.
        LogCapture log;
        auto center = open();
        EXPECT_TRUE(center->schedule().notifications.empty());
        int warnings = 0;
        for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
        EXPECT_EQ(warnings, 1);
        // Looks at the earlier copies again on each pass, so a later one overwriting them would
        // show. The lengths differ (10 bytes for the first, 2 for the last), so size tells the
        // copies apart.
        for (std::size_t kept = 0; kept <= i; ++kept) {
            std::ifstream in(dir / copies[kept]);
            const std::string copy{std::istreambuf_iterator<char>(in), {}};
            EXPECT_EQ(copy.size(), contents[kept].size()) << copies[kept];
        }
        // The center must still work after the bad file: sending writes a new one with just this
        // entry.
        center->send(reminder(at(25, 9), 1), "0");
        EXPECT_EQ(loadScheduleFile(dir / "notifications.json").notifications.size(), 1u);
    }
}

}  // namespace
}  // namespace qb::test
