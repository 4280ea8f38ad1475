// What a reader sees after writes, deletes and type changes, the same whether the store keeps
// its database in memory, in a file, or has just been reopened from that file.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/prefs/prefs.h"
#include "prefs_test_folder.h"

namespace qb {
namespace {

// Runs the same expectations against a store held in memory, one opened on the test's folder, and
// one that is destroyed and opened again from its file. A test writes through prefs, calls
// settle(), then reads back. Only the reopened case gets a new store from settle(), so a pointer
// to the old one must not be kept across that call. The entry dump test at the end stands apart
// and uses memory only.
enum class Backing { InMemory, File, FileReopened };

class PrefsSemanticsTest : public test::PrefsFolderTest,
                           public ::testing::WithParamInterface<Backing> {
  protected:
    // The base class is built first, so dir is ready when this initialiser opens it. FileReopened
    // starts exactly as File does; the two part ways in settle().
    PrefsSemanticsTest()
        : prefs(GetParam() == Backing::InMemory ? Prefs::inMemory() : Prefs::open(dir)) {}

    // Makes the file the only source of truth for the reopened case.
    void settle() {
        if (GetParam() != Backing::FileReopened) return;
        // A failed ASSERT returns from settle() alone, so the test body would carry on with the
        // old store.
        ASSERT_TRUE(prefs->save());
        // Without this reset the assignment would run Prefs::open(dir) first, and two stores would
        // hold the same file until the old one was destroyed.
        prefs.reset();
        prefs = Prefs::open(dir);
    }

    std::vector<std::string> keys() const {
        std::vector<std::string> keys;
        for (const PrefEntry& entry : prefs->entries()) keys.push_back(entry.key);
        return keys;
    }

    // As a member of the derived class it is destroyed before the base's folder, so the store
    // still has its directory when its destructor runs.
    std::unique_ptr<Prefs> prefs;
};

TEST_P(PrefsSemanticsTest, ReadsFollowTheLastWriteOfTheirType) {
    prefs->setInt("level", 7);
    prefs->setFloat("volume", 0.25f);
    prefs->setString("name", "Quibbo");
    prefs->setString("empty", "");
    prefs->setInt("gone", 3);
    prefs->deleteKey("gone");
    prefs->setInt("retyped", 1);
    prefs->setString("retyped", "now text");
    prefs->setInt("overwritten", 1);
    prefs->setInt("overwritten", 2);
    settle();

    // The defaults passed below (-1, -1.5 and "default") match no stored value, so finding one in
    // a row means that read fell back. "retyped" falls back as an int because the later string
    // replaced the 1, while "empty" returns its stored "" and not the default.
    struct Case {
        const char* key;
        int asInt;
        float asFloat;
        const char* asString;
        bool present;
    };
    const Case cases[] = {
        {"level", 7, -1.5f, "default", true},       {"volume", -1, 0.25f, "default", true},
        {"name", -1, -1.5f, "Quibbo", true},        {"empty", -1, -1.5f, "", true},
        {"gone", -1, -1.5f, "default", false},      {"retyped", -1, -1.5f, "now text", true},
        {"overwritten", 2, -1.5f, "default", true}, {"never", -1, -1.5f, "default", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(prefs->getInt(c.key, -1), c.asInt);
        EXPECT_EQ(prefs->getFloat(c.key, -1.5f), c.asFloat);
        EXPECT_EQ(prefs->getString(c.key, "default"), c.asString);
        EXPECT_EQ(prefs->hasKey(c.key), c.present);
    }
    // Reading with a default wrote nothing.
    EXPECT_EQ(keys(), (std::vector<std::string>{"empty", "level", "name", "overwritten", "retyped",
                                                "volume"}));
}

TEST_P(PrefsSemanticsTest, ReadsWithoutDefaultGiveTheTypesZero) {
    prefs->setString("text", "x");
    settle();
    EXPECT_EQ(prefs->getInt("text"), 0);
    EXPECT_EQ(prefs->getFloat("text"), 0.f);
    EXPECT_EQ(prefs->getString("missing"), "");
}

TEST_P(PrefsSemanticsTest, DeleteAllLeavesOnlyLaterWrites) {
    prefs->setInt("a", 1);
    prefs->setString("b", "x");
    // Saving here puts both keys in the file, so the file cases also check that deleteAll()
    // removes stored rows and not just pending writes.
    ASSERT_TRUE(prefs->save());
    prefs->deleteAll();
    prefs->setInt("after", 5);
    settle();
    EXPECT_EQ(keys(), std::vector<std::string>{"after"});
    EXPECT_EQ(prefs->getInt("after"), 5);
}

INSTANTIATE_TEST_SUITE_P(Backings, PrefsSemanticsTest,
                         ::testing::Values(Backing::InMemory, Backing::File, Backing::FileReopened),
                         [](const auto& tested) {
                             switch (tested.param) {
                                 case Backing::InMemory:
                                     return "InMemory";
                                 case Backing::File:
                                     return "File";
                                 case Backing::FileReopened:
                                     return "FileReopened";
                             }
                             return "?";
                         });

TEST(PrefsDumpTest, EntriesAreSortedWithTypeAndText) {
    auto prefs = Prefs::inMemory();
    prefs->setString("b", "x y");
    prefs->setFloat("c", 0.1f);
    prefs->setInt("a", -3);
    std::vector<std::string> lines;
    for (const PrefEntry& entry : prefs->entries())
        lines.push_back(entry.key + " " + prefTypeName(entry.type) + " " + entry.value);
    // Written as b, c, a and listed by key. The float must print as the short 0.1, not with the
    // extra digits of its binary value.
    EXPECT_EQ(lines, (std::vector<std::string>{"a int -3", "b string x y", "c float 0.1"}));
}

}  // namespace
}  // namespace qb
