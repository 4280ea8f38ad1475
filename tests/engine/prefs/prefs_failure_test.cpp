// Storage that fails: files that are not a usable store are moved aside whole, and saves that
// cannot reach the file keep their changes for a later save. Never more than one error line
// per event.
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "prefs_test_folder.h"

namespace qb {
namespace {

using namespace std::string_literals;

constexpr const char* kSchema =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value);";

int errorLines(const LogCapture& log) {
    int n = 0;
    for (const auto& line : log.lines()) n += line.level == LogLevel::Error;
    return n;
}

std::string contents(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class PrefsCorruptFileTest : public test::PrefsFolderTest {
  protected:
    // The database and its WAL, by suffix, as they are now. The -shm index is not compared:
    // readers update it, and it is rebuilt from the WAL.
    std::map<std::string, std::string> snapshot(const std::filesystem::path& base) const {
        std::map<std::string, std::string> files;
        for (const char* suffix : {"", "-wal"})
            if (std::filesystem::exists(base.string() + suffix))
                files[suffix] = contents(base.string() + suffix);
        return files;
    }

    std::filesystem::path movedFile() const {
        std::filesystem::path found;
        for (const auto& entry : std::filesystem::directory_iterator(dir)) {
            const std::string name = entry.path().filename().string();
            if (name.rfind("prefs.sqlite3.corrupt-", 0) == 0 && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                EXPECT_TRUE(found.empty()) << "moved twice: " << name;
                found = entry.path();
            }
        }
        return found;
    }
};

TEST_F(PrefsCorruptFileTest, UnusableFileIsMovedAsideWholeAndTheStoreStartsEmpty) {
    const auto sql = [this](const std::string& statements) {
        return [this, statements] { test::RawDatabase(file).exec(statements); };
    };
    const struct Case {
        const char* name;
        std::function<void()> make;
    } cases[] = {
        {"not a database", [this] { std::ofstream(file) << "Coins=50\nthis is no database\n"; }},
        {"foreign table", sql("CREATE TABLE prefs(name TEXT, score INTEGER);"
                              "INSERT INTO prefs VALUES('Coins', 50);")},
        {"no prefs table", sql("CREATE TABLE scores(level INTEGER, stars INTEGER);")},
        {"a view under the table's name",
         sql("CREATE TABLE t(key, type, value); CREATE VIEW prefs AS SELECT * FROM t;")},
        // Found by fuzzing: SQLite cannot read the schema, so no save could ever succeed.
        {"a schema format from the future",
         [this] {
             test::RawDatabase(file).exec(std::string(kSchema) +
                                          "INSERT INTO prefs VALUES('Coins','int',50);");
             std::fstream raw(file, std::ios::in | std::ios::out | std::ios::binary);
             raw.seekp(44);  // the schema format number, 1 to 4
             raw.write("\0\0\0\x09", 4);
         }},
        // Found by fuzzing: the key index no longer matches the row it was made for.
        {"an index that misses its row",
         [this] {
             test::RawDatabase(file).exec("PRAGMA page_size=512;" + std::string(kSchema) +
                                          "INSERT INTO prefs VALUES('Coins','int',50);");
             std::string bytes = contents(file);
             bytes.replace(bytes.find("Coinsint"), 8, "Co1nsint");
             std::ofstream(file, std::ios::binary) << bytes;
         }},
        {"a constraint on the table",
         sql("CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value "
             "CHECK(value < 5));")},
        {"damaged page",
         [this] {
             test::RawDatabase db(file);
             db.exec(std::string(kSchema) +
                     "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 300)"
                     " INSERT INTO prefs SELECT 'key' || i, 'string', printf('%0100d', i) FROM n;");
             std::fstream raw(file, std::ios::in | std::ios::out | std::ios::binary);
             raw.seekp(3 * 4096 + 10);
             raw << std::string(200, '\xff');
         }},
        {"rows only in the WAL",
         [this] {
             test::RawDatabase db(file);
             db.keepWal();
             db.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;"s +
                     "CREATE TABLE scores(level INTEGER); INSERT INTO scores VALUES(1);");
         }},
    };

    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        c.make();
        const auto before = snapshot(file);
        const bool hadShm = std::filesystem::exists(file.string() + "-shm");

        LogCapture log;
        auto prefs = Prefs::open(dir);
        EXPECT_TRUE(prefs->entries().empty());
        ASSERT_EQ(errorLines(log), 1);
        const std::filesystem::path moved = movedFile();
        ASSERT_FALSE(moved.empty());
        EXPECT_TRUE(log.contains(file.string() + " is not a usable preference store"));
        EXPECT_TRUE(log.contains(moved.string()));
        EXPECT_TRUE(snapshot(moved) == before) << "the moved files differ from the bad ones";
        EXPECT_EQ(std::filesystem::exists(moved.string() + "-shm"), hadShm);

        prefs->setInt("Coins", 50);
        EXPECT_TRUE(prefs->save());
        prefs.reset();
        EXPECT_EQ(Prefs::open(dir)->getInt("Coins"), 50);
        EXPECT_EQ(errorLines(log), 1);
    }
}

TEST_F(PrefsCorruptFileTest, ASecondBadFileGetsItsOwnName) {
    for (int round = 0; round < 2; ++round) {
        std::ofstream(file) << "not a database";
        Prefs::open(dir);
    }
    int moved = 0;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        moved += entry.path().filename().string().rfind("prefs.sqlite3.corrupt-", 0) == 0;
    EXPECT_EQ(moved, 2);
}

// Everything good in a save survives what is bad in it; a copy as it was stays for inspection.
TEST_F(PrefsCorruptFileTest, BadRowsAndForeignObjectsAreRemovedOneWarningEachAndTheRestKept) {
    {
        test::RawDatabase db(file);
        db.exec(std::string(kSchema) +
                "INSERT INTO prefs VALUES('Current_Level_Number','int',7),('Coins','int',80),"
                "('Music-Level','float',0.5),('Name','string','Ann');"
                "INSERT INTO prefs VALUES('Score','int','abc'),('Day','int',9999999999),"
                "('Level1CollectedStars','int',2.5),('Volume-Level','float',1e300),"
                "('Blob','string',x'00ff'),('Odd','bool',1),(x'4142','int',1);"
                "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM prefs; END;"
                "CREATE TRIGGER \"say \"\"hi\"\"\" AFTER UPDATE ON prefs BEGIN DELETE FROM prefs; "
                "END;"
                "CREATE VIEW everything AS SELECT * FROM prefs;"
                "CREATE INDEX by_type ON prefs(type); CREATE TABLE extra(x);");
    }
    const auto before = snapshot(file);
    LogCapture log;
    auto prefs = Prefs::open(dir);
    EXPECT_EQ(errorLines(log), 0);
    int warnings = 0;
    for (const auto& line : log.lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1 + 7 + 5) << "the copy, each bad row, each foreign object";
    EXPECT_TRUE(log.contains("\"Score\", which holds no valid int"));
    EXPECT_TRUE(log.contains("the trigger \"wipe\""));
    const std::filesystem::path copy = movedFile();
    ASSERT_FALSE(copy.empty());
    EXPECT_TRUE(log.contains(copy.string()));
    EXPECT_EQ(before.count(""), 1u);
    EXPECT_EQ(test::RawDatabase(copy).count("SELECT count(*) FROM prefs"), 11);

    const std::map<std::string, std::string> kept = {
        {"Coins", "80"}, {"Current_Level_Number", "7"}, {"Music-Level", "0.5"}, {"Name", "Ann"}};
    const auto check = [&kept](const Prefs& store) {
        std::map<std::string, std::string> found;
        for (const PrefEntry& entry : store.entries()) found[entry.key] = entry.value;
        EXPECT_EQ(found, kept);
    };
    check(*prefs);
    // The triggers are gone: writes land and wipe nothing.
    prefs->setInt("Coins", 90);
    ASSERT_TRUE(prefs->save());
    prefs->setInt("Coins", 80);
    ASSERT_TRUE(prefs->save());
    prefs.reset();
    LogCapture again;
    check(*Prefs::open(dir));
    EXPECT_TRUE(again.lines().empty()) << "repaired once, the file is clean";
    EXPECT_EQ(test::RawDatabase(file).count("SELECT count(*) FROM sqlite_master"), 2);
}

// Found by fuzzing: a file whose empty free list points at a page that does not exist passes
// every check, until removing a trigger frees pages into that list.
TEST_F(PrefsCorruptFileTest, ARepairedFileStaysSoundWhenItsFreeListPointedNowhere) {
    test::RawDatabase(file).exec(std::string(kSchema) +
                                 "INSERT INTO prefs VALUES('Coins','int',50);"
                                 "CREATE TRIGGER wipe AFTER INSERT ON prefs BEGIN DELETE FROM "
                                 "prefs; END; CREATE VIEW v AS SELECT * FROM prefs;");
    {
        std::fstream raw(file, std::ios::in | std::ios::out | std::ios::binary);
        raw.seekp(32);  // the first free-list page, while the count at 36 stays 0
        raw.write("\0\0\x4c\0", 4);
    }
    LogCapture log;
    {
        auto prefs = Prefs::open(dir);
        EXPECT_EQ(prefs->getInt("Coins"), 50);
        prefs->setInt("Coins", 7);
        ASSERT_TRUE(prefs->save());
    }
    EXPECT_EQ(Prefs::open(dir)->getInt("Coins"), 7);
    EXPECT_EQ(errorLines(log), 0);
}

// Every seed of the stored-values fuzz target, among them each file that once broke the store:
// whatever a file holds, the store opens, saves and finds its save again.
TEST_F(PrefsCorruptFileTest, EveryFuzzSeedOpensSavesAndReadsBack) {
    int seeds = 0;
    for (const auto& seed : std::filesystem::directory_iterator(QUIBBO_STORED_VALUES_SEEDS)) {
        SCOPED_TRACE(seed.path().filename().string());
        ++seeds;
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
        std::filesystem::copy_file(seed.path(), file);
        {
            auto prefs = Prefs::open(dir);
            prefs->setInt("Coins", 7);
            EXPECT_TRUE(prefs->save());
        }
        EXPECT_EQ(Prefs::open(dir)->getInt("Coins"), 7);
    }
    EXPECT_GE(seeds, 5);
}

// A save that another process keeps locked at start is waited for, and one that stays locked
// is never written over with what the run wrote before it could read it.
class PrefsLockedAtStartTest : public test::PrefsFolderTest {
  protected:
    void SetUp() override {
        auto prefs = Prefs::open(dir);
        prefs->setInt("Current_Level_Number", 6);
        prefs->setInt("Score", 120);
        prefs->setFloat("Music-Level", 0.25f);
        ASSERT_TRUE(prefs->save());
    }
    // Holds an exclusive lock, as the `sqlite3` tool in a transaction would, for `seconds`.
    std::thread holdLock(double seconds) {
        auto db = std::make_shared<test::RawDatabase>(file);
        db->exec("PRAGMA journal_mode=DELETE; BEGIN EXCLUSIVE; SELECT count(*) FROM prefs;");
        return std::thread([db, seconds] {
            std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
            db->exec("COMMIT");
        });
    }
};

TEST_F(PrefsLockedAtStartTest, ALockOfASecondIsWaitedFor) {
    std::thread lock = holdLock(1.0);
    LogCapture log;
    auto prefs = Prefs::open(dir);
    lock.join();
    EXPECT_EQ(errorLines(log), 0);
    EXPECT_EQ(prefs->getInt("Current_Level_Number"), 6);
    EXPECT_EQ(prefs->getInt("Score"), 120);
}

TEST_F(PrefsLockedAtStartTest, WritesBeforeTheFileIsReadNeverReplaceItsValues) {
    std::thread lock = holdLock(3.0);
    LogCapture log;
    auto prefs = Prefs::open(dir);
    EXPECT_EQ(errorLines(log), 1);
    // First-run defaults, written as on a fresh start, and a key the save does not hold.
    prefs->setInt("Current_Level_Number", 1);
    prefs->setInt("Score", 0);
    prefs->setInt("Coins", 50);
    lock.join();
    EXPECT_TRUE(prefs->save());
    EXPECT_TRUE(log.contains("its saved values replace 2 written before it could be read"));
    EXPECT_EQ(prefs->getInt("Current_Level_Number"), 6);
    prefs.reset();

    auto reopened = Prefs::open(dir);
    EXPECT_EQ(reopened->getInt("Current_Level_Number"), 6);
    EXPECT_EQ(reopened->getInt("Score"), 120);
    EXPECT_EQ(reopened->getFloat("Music-Level"), 0.25f);
    EXPECT_EQ(reopened->getInt("Coins"), 50);
}

// The long wait is for the start alone: a retry at a scene change, a win or the exit waits no
// longer than any save, so the lock released a second later finds that save already failed.
TEST_F(PrefsLockedAtStartTest, OnlyTheStartWaitsLongForALock) {
    std::thread lock = holdLock(3.0);
    LogCapture log;
    auto prefs = Prefs::open(dir);
    EXPECT_EQ(errorLines(log), 1);
    prefs->setInt("Coins", 60);
    EXPECT_FALSE(prefs->save());
    lock.join();
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(prefs->getInt("Score"), 120);
}

// Two first starts at once: both find no table, and the one that makes it second must read
// what the first made, not call the new store unusable and move it aside.
class PrefsTwoStartsTest : public test::PrefsFolderTest {};

TEST_F(PrefsTwoStartsTest, AStoreBeingMadeByAnotherConnectionIsWaitedForAndRead) {
    auto maker = std::make_shared<test::RawDatabase>(file);
    maker->exec(std::string("BEGIN IMMEDIATE; ") + kSchema +
                "INSERT INTO prefs VALUES('Coins', 'int', 50);");
    std::thread commit([maker] {
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        maker->exec("COMMIT");
    });
    LogCapture log;
    auto prefs = Prefs::open(dir);
    commit.join();
    EXPECT_EQ(errorLines(log), 0);
    EXPECT_EQ(prefs->getInt("Coins"), 50);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << "moved aside: " << entry.path();
}

// The save taken away while the game runs: the store notices at the next save that its file
// is no longer the one at its path and writes everything it holds to a new one there, or says
// it cannot; no save reports success for a write that reached no file.
class PrefsTakenAwayTest : public test::PrefsFolderTest {
  protected:
    // What a reader of the file at the path sees now, while the store is still open.
    std::string onDisk(const std::string& key) {
        if (!std::filesystem::exists(file)) return "no file";
        sqlite3* db = nullptr;
        std::string value = "missing";
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK &&
            sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = ?1", -1, &statement,
                               nullptr) == SQLITE_OK) {
            sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
            if (sqlite3_step(statement) == SQLITE_ROW)
                value = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        }
        sqlite3_finalize(statement);
        sqlite3_close(db);
        return value;
    }
};

TEST_F(PrefsTakenAwayTest, TheNextSaveWritesEverythingToANewFile) {
    const struct Case {
        const char* name;
        std::function<void(const std::filesystem::path&)> takeAway;
        bool withWrite;  // a scene change saves with nothing pending too
    } cases[] = {
        {"the file and its companions removed",
         [](const std::filesystem::path& f) {
             for (const char* suffix : {"", "-wal", "-shm"})
                 std::filesystem::remove(f.string() + suffix);
         },
         true},
        {"the folder removed", [](const auto& f) { std::filesystem::remove_all(f.parent_path()); },
         true},
        {"the folder removed, nothing pending",
         [](const auto& f) { std::filesystem::remove_all(f.parent_path()); }, false},
        {"only the write-ahead log removed",
         [](const auto& f) { std::filesystem::remove(f.string() + "-wal"); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::filesystem::remove_all(dir);
        auto prefs = Prefs::open(dir);
        prefs->setInt("Coins", 70);
        ASSERT_TRUE(prefs->save());
        prefs->setInt("Level1CollectedStars", 3);
        ASSERT_TRUE(prefs->save());
        c.takeAway(file);
        LogCapture log;
        if (c.withWrite) prefs->setInt("Score", 29);
        EXPECT_TRUE(prefs->save());
        EXPECT_TRUE(log.contains("writing everything it holds to a new one")) << c.name;
        EXPECT_EQ(onDisk("Coins"), "70");
        EXPECT_EQ(onDisk("Level1CollectedStars"), "3");
        EXPECT_EQ(onDisk("Score"), c.withWrite ? "29" : "missing");
    }
}

TEST_F(PrefsTakenAwayTest, AFolderReplacedByAFileFailsEverySaveUntilItIsAFolderAgain) {
    auto prefs = Prefs::open(dir);
    prefs->setInt("Coins", 70);
    ASSERT_TRUE(prefs->save());
    std::filesystem::remove_all(dir);
    std::ofstream(dir) << "a file where the data folder was";
    LogCapture log;
    prefs->setInt("Score", 29);
    EXPECT_FALSE(prefs->save());
    EXPECT_FALSE(prefs->save());
    EXPECT_EQ(errorLines(log), 2);
    std::filesystem::remove(dir);
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(onDisk("Coins"), "70");
    EXPECT_EQ(onDisk("Score"), "29");
}

class PrefsFailedSaveTest : public test::PrefsFolderTest {};

// Tests run as root, where permissions stop no write; a file standing where the data folder
// belongs stops even root.
TEST_F(PrefsFailedSaveTest, UnusableFolderKeepsChangesUntilASaveSucceeds) {
    const std::filesystem::path blocker = dir / "blocker";
    std::ofstream(blocker) << "a file where a folder belongs";
    const std::filesystem::path dataDir = blocker / "data";

    LogCapture log;
    auto prefs = Prefs::open(dataDir);
    EXPECT_EQ(errorLines(log), 1);
    prefs->setInt("TotalCoins", 70);
    for (int attempt = 1; attempt <= 2; ++attempt) {
        EXPECT_FALSE(prefs->save());
        EXPECT_EQ(errorLines(log), 1 + attempt);
    }
    EXPECT_EQ(prefs->getInt("TotalCoins"), 70);

    std::filesystem::remove(blocker);
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(errorLines(log), 3);
    prefs.reset();
    EXPECT_EQ(Prefs::open(dataDir)->getInt("TotalCoins"), 70);
}

TEST_F(PrefsFailedSaveTest, LockedDatabaseKeepsChangesUntilItIsReleased) {
    auto prefs = Prefs::open(dir);
    prefs->setInt("Coins", 50);
    prefs->setString("NextRewardTime", "1");
    prefs->setInt("Day", 3);
    ASSERT_TRUE(prefs->save());

    LogCapture log;
    {
        test::RawDatabase other(file);
        other.exec("BEGIN IMMEDIATE");
        prefs->setInt("Coins", 60);
        prefs->deleteKey("NextRewardTime");
        for (int attempt = 1; attempt <= 2; ++attempt) {
            EXPECT_FALSE(prefs->save());
            EXPECT_EQ(errorLines(log), attempt);
        }
        EXPECT_TRUE(log.contains("cannot save to " + file.string()));
        EXPECT_EQ(prefs->getInt("Coins"), 60);
        other.exec("ROLLBACK");
    }
    EXPECT_TRUE(prefs->save());
    EXPECT_EQ(errorLines(log), 2);
    prefs.reset();

    auto reopened = Prefs::open(dir);
    EXPECT_EQ(reopened->getInt("Coins"), 60);
    EXPECT_FALSE(reopened->hasKey("NextRewardTime"));
    EXPECT_EQ(reopened->getInt("Day"), 3);
}

// A save with nothing to write still reads a file that could not be read at open.
TEST_F(PrefsFailedSaveTest, AStoreLockedWhileItOpensIsNeitherMovedAsideNorEmptied) {
    {
        auto first = Prefs::open(dir);
        first->setInt("Coins", 50);
        ASSERT_TRUE(first->save());
    }
    LogCapture log;
    std::unique_ptr<Prefs> prefs;
    {
        test::RawDatabase other(file);
        other.exec("PRAGMA locking_mode=EXCLUSIVE");
        other.exec("BEGIN EXCLUSIVE");
        other.exec("SELECT count(*) FROM prefs");
        prefs = Prefs::open(dir);
        EXPECT_EQ(errorLines(log), 1);
    }
    EXPECT_TRUE(prefs->save()) << "the lock is gone";
    EXPECT_EQ(prefs->getInt("Coins"), 50);
    EXPECT_EQ(errorLines(log), 1);
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename().string().find("corrupt"), std::string::npos)
            << "moved aside: " << entry.path();
    prefs.reset();
    EXPECT_EQ(Prefs::open(dir)->getInt("Coins"), 50);
}

}  // namespace
}  // namespace qb
