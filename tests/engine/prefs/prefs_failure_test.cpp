// Storage that fails: files that are not a usable store are moved aside whole, and saves that
// cannot reach the file keep their changes for a later save. Never more than one error line
// per event.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <string>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "prefs_test_folder.h"

namespace qb {
namespace {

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
        {"unknown type", sql(std::string(kSchema) + "INSERT INTO prefs VALUES('Coins','bool',1);")},
        {"value of another type",
         sql(std::string(kSchema) + "INSERT INTO prefs VALUES('Coins','int','fifty');")},
        {"int out of range",
         sql(std::string(kSchema) + "INSERT INTO prefs VALUES('Coins','int',4294967296);")},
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
             db.exec("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0;" +
                     std::string(kSchema) + "INSERT INTO prefs VALUES('Coins','bool',1);");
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

// Disabled until the store reads the file again once the lock is gone: today a save with
// nothing pending never reconnects, so the saved values stay hidden until the next start.
TEST_F(PrefsFailedSaveTest, DISABLED_AStoreLockedWhileItOpensIsNeitherMovedAsideNorEmptied) {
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
