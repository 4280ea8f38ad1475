// What reaches the file: values at the edges of their types, the exact table that the
// `sqlite3` tool shows, and saves that survive the process being killed.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "prefs_test_folder.h"

namespace qb {
namespace {

using namespace std::string_literals;

// Writes values through one store and judges them by what a later reader finds: a reopened store,
// the sqlite3 tool, or the parent of a killed child. Set values become visible to those readers
// after save(), when the store is destroyed, or when the outermost transaction closes. The tests
// share no state, since each opens its stores on the folder its own fixture made.
class PrefsStorageTest : public test::PrefsFolderTest {};

TEST_F(PrefsStorageTest, EdgeValuesAndOddKeysComeBackAfterReopen) {
    // Pasted into SQL text, the quote would end the literal and the rest would run as a statement.
    const std::string injection = "x'); DROP TABLE prefs; --";
    // The s suffix keeps the byte after the NUL: ten bytes in all, where a C string would stop
    // after five.
    const std::string binary = "caf\xc3\xa9\0tail"s;
    {
        auto prefs = Prefs::open(dir);
        prefs->setInt("min", std::numeric_limits<int>::min());
        prefs->setInt("max", std::numeric_limits<int>::max());
        prefs->setFloat("nan", std::numeric_limits<float>::quiet_NaN());
        prefs->setFloat("-inf", -std::numeric_limits<float>::infinity());
        prefs->setFloat("tenth", 0.1f);
        prefs->setString(binary, binary);
        prefs->setString(injection, "kept");
        prefs->setInt("", 1);
        ASSERT_TRUE(prefs->save());
    }
    // The first store is gone by now, so these values can only come from the file.
    auto prefs = Prefs::open(dir);
    EXPECT_EQ(prefs->getInt("min"), std::numeric_limits<int>::min());
    EXPECT_EQ(prefs->getInt("max"), std::numeric_limits<int>::max());
    // NaN is unequal to itself, so EXPECT_EQ would fail even on a correct round trip.
    EXPECT_TRUE(std::isnan(prefs->getFloat("nan")));
    EXPECT_EQ(prefs->getFloat("-inf"), -std::numeric_limits<float>::infinity());
    EXPECT_EQ(prefs->getFloat("tenth"), 0.1f);
    EXPECT_EQ(prefs->getString(binary), binary);
    EXPECT_EQ(prefs->getString(injection), "kept");
    EXPECT_EQ(prefs->getInt(""), 1);
    EXPECT_EQ(prefs->entries().size(), 8u);
}

TEST_F(PrefsStorageTest, DestroyingTheStoreSavesPendingChanges) {
    auto prefs = Prefs::open(dir);
    prefs->setInt("Score", 40);
    prefs.reset();
    EXPECT_EQ(Prefs::open(dir)->getInt("Score"), 40);
}

// Gathers only standard output; a failed popen returns text that no expectation matches, so the
// test fails with a readable reason.
std::string run(const std::string& command) {
    std::string output;
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return "popen failed";
    char buffer[256];
    while (std::fgets(buffer, sizeof buffer, pipe)) output += buffer;
    pclose(pipe);
    return output;
}

TEST_F(PrefsStorageTest, TheSqliteToolReadsTheSaveWhileTheGameRuns) {
    if (!std::filesystem::exists("/usr/bin/sqlite3")) GTEST_SKIP() << "no /usr/bin/sqlite3";
    auto prefs = Prefs::open(dir);
    prefs->setInt("Coins", 50);
    prefs->setFloat("Music-Level", 0.75f);
    prefs->setString("NextRewardTime", "638712345678901234");
    ASSERT_TRUE(prefs->save());

    const std::string tool = "/usr/bin/sqlite3 '" + file.string() + "' ";
    EXPECT_EQ(run(tool + "'.schema prefs'"),
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);\n");
    // 0.75 is exact in binary, so it prints short; 0.1f would show its rounding error. The value
    // column has no declared type, so SQLite leaves the digits of NextRewardTime as text.
    EXPECT_EQ(run(tool + "'select key,type,value from prefs order by key'"),
              "Coins|int|50\nMusic-Level|float|0.75\nNextRewardTime|string|638712345678901234\n");
    // WAL mode is recorded in the database file, so a fresh connection reports it too.
    EXPECT_EQ(run(tool + "'pragma journal_mode'"), "wal\n");
}

TEST_F(PrefsStorageTest, ASavedValueSurvivesTheProcessBeingKilled) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(ready[0]);
        auto prefs = Prefs::open(dir);
        prefs->setInt("TotalCoins", 70);
        const char saved = prefs->save() ? 'y' : 'n';
        // Set after the save and never saved, so finding it later would mean something else had
        // written the file.
        prefs->setInt("Unsaved", 1);
        if (write(ready[1], &saved, 1) != 1) _exit(1);
        // Keeps the store alive until the kill; leaving this block would run its destructor, which
        // saves.
        for (;;) pause();
    }
    // With the parent's write end closed, read returns 0 instead of hanging if the child dies
    // early.
    close(ready[1]);
    char saved = 0;
    const ssize_t got = read(ready[0], &saved, 1);
    // The child is killed and reaped before any assertion on the result, as a failed ASSERT
    // returns at once and would leave it waiting forever.
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(ready[0]);
    ASSERT_EQ(got, 1);
    EXPECT_EQ(saved, 'y');
    ASSERT_TRUE(WIFSIGNALED(status));

    auto prefs = Prefs::open(dir);
    EXPECT_EQ(prefs->getInt("TotalCoins"), 70);
    EXPECT_FALSE(prefs->hasKey("Unsaved"));
}

// A reward that changes several keys: a kill between its writes, even after a save made inside
// it (the wallet saves its balance at once), leaves none of them on disk; closing it saves all.
TEST_F(PrefsStorageTest, WritesInATransactionReachTheFileAllTogetherOrNotAtAll) {
    auto prefs = Prefs::open(dir);
    prefs->setInt("TotalCoins", 50);
    prefs->setInt("Day", 1);
    ASSERT_TRUE(prefs->save());
    const auto onDisk = [this](const char* key) { return Prefs::open(dir)->getInt(key); };
    std::vector<std::string> written;
    prefs->onWriteInTransaction = [&](const std::string& key) {
        written.push_back(key);
        // As a kill here would find the file.
        EXPECT_EQ(onDisk("TotalCoins"), 50) << "after " << key;
        EXPECT_EQ(onDisk("Day"), 1) << "after " << key;
    };
    {
        const Prefs::Transaction claim(*prefs);
        prefs->setInt("TotalCoins", 60);
        // Reports success although the file must still hold 50, which the hook checks at the next
        // write, Day.
        EXPECT_TRUE(prefs->save());
        {
            // Closing the inner transaction must not publish: at NextRewardTime the hook still
            // expects Day to be 1 on disk.
            const Prefs::Transaction nested(*prefs);
            prefs->setInt("Day", 2);
        }
        prefs->setString("NextRewardTime", "1");
        prefs->setInt("Unrelated", 1);
    }
    // Also proves that the hook ran for all four writes, without which its checks would pass
    // unseen.
    EXPECT_EQ(written,
              (std::vector<std::string>{"TotalCoins", "Day", "NextRewardTime", "Unrelated"}));
    EXPECT_FALSE(prefs->hasPendingChanges());
    EXPECT_EQ(onDisk("TotalCoins"), 60);
    EXPECT_EQ(onDisk("Day"), 2);
}

}  // namespace
}  // namespace qb
