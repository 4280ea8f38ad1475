// Kept files: what was written reads back, meta alone or whole; another key, a damaged or
// swapped file reads as nothing; a file that cannot be written leaves nothing behind.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/kept_file.h"
#include "support/temp_folder.h"

namespace qb {
namespace {

// The span only points into text's own storage, so the characters are copied into an owning Bytes
// before the call returns. The closing zero is not included: "meta" gives four bytes.
kept_file::Bytes bytes(const std::string& text) {
    const auto b = std::as_bytes(std::span(text));
    return {b.begin(), b.end()};
}

std::string fileText(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// Changes the lowest bit of one byte and keeps the length, so a reader must notice the content
// itself: 'm' (0x6D) becomes 'l' (0x6C). An offset at or past the end returns the text unchanged.
std::string flipped(std::string text, std::size_t at) {
    if (at < text.size()) text[at] = static_cast<char>(text[at] ^ 1);
    return text;
}

// The stream is a temporary, so it is flushed and closed at the end of the statement, and the next
// read sees the new content.
void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

TEST(KeptFile, ReadsBackWhatWasWrittenWholeOrItsMetaAlone) {
    const test::TempFolder folder("kept-file");
    const auto file = folder / "made" / "thing.kept";  // the folder is made too
    ASSERT_TRUE(kept_file::write(file, 42, bytes("meta"), bytes("the payload")));
    const auto whole = kept_file::read(file, 42);
    ASSERT_TRUE(whole);
    EXPECT_EQ(whole->meta, bytes("meta"));
    EXPECT_EQ(whole->payload, bytes("the payload"));
    EXPECT_EQ(kept_file::readMeta(file, 42), bytes("meta"));
    EXPECT_EQ(kept_file::readPayload(file, 42, bytes("meta")), bytes("the payload"));
    // The caller passes the meta it read earlier, and a file that now holds different meta gives
    // no payload.
    EXPECT_FALSE(kept_file::readPayload(file, 42, bytes("other")))
        << "not the meta it was read with";
    EXPECT_FALSE(kept_file::read(file, 43)) << "another key";
    // Writes over the same path, so this also replaces an existing file. Reading two empty parts
    // must still give a result, not the "nothing" of a bad file.
    ASSERT_TRUE(kept_file::write(file, 42, {}, {}));
    EXPECT_TRUE(kept_file::read(file, 42)) << "empty parts are parts too";
}

TEST(KeptFile, ADamagedFileReadsAsNothing) {
    const test::TempFolder folder("kept-file");
    const auto file = folder / "thing.kept";
    ASSERT_TRUE(kept_file::write(file, 7, bytes("meta"), bytes("payload bytes")));
    const std::string good = fileText(file);
    // "payload bytes" is 13 characters and stands last in the file, so this is the offset of its
    // first byte and payloadStart - 1 is the byte just before it.
    const std::size_t payloadStart = good.size() - 13;
    struct Case {
        const char* what;
        std::function<std::string(std::string)> damage;
        bool metaHolds;  // the damage is in the payload, which readMeta does not read
    };
    const std::vector<Case> cases{
        {"empty", [](std::string) { return std::string(); }, false},
        {"cut in the header", [](std::string s) { return s.substr(0, 20); }, false},
        {"cut in the payload", [](std::string s) { return s.substr(0, s.size() - 1); }, false},
        {"grown", [](std::string s) { return s + "x"; }, false},
        {"magic", [](std::string s) { return flipped(s, 0); }, false},
        {"a size", [](std::string s) { return flipped(s, 16); }, false},
        {"the meta", [&](std::string s) { return flipped(s, payloadStart - 1); }, false},
        {"the payload", [&](std::string s) { return flipped(s, payloadStart + 3); }, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case damages a copy of the good text and replaces the whole file, so damage does
        // not pile up from case to case.
        writeText(file, c.damage(good));
        EXPECT_FALSE(kept_file::read(file, 7));
        // A payload cut by one byte or a file grown by one must fail here too, though the meta
        // bytes are intact.
        EXPECT_EQ(kept_file::readMeta(file, 7).has_value(), c.metaHolds);
        EXPECT_FALSE(kept_file::readPayload(file, 7, bytes("meta")));
    }
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(kept_file::read(file, 7)) << "a folder in its place";
    EXPECT_FALSE(kept_file::read(folder / "missing", 7));
}

TEST(KeptFile, AFileThatCannotBeWrittenLeavesNothingBehind) {
    const test::TempFolder folder("kept-file");
    writeText(folder / "plain", "a file, not a folder");
    // The parent of the target is a plain file, so the folder for it cannot be made.
    EXPECT_FALSE(kept_file::write(folder / "plain" / "thing.kept", 1, bytes("m"), bytes("p")));
    std::filesystem::create_directory(folder / "taken");
    EXPECT_FALSE(kept_file::write(folder / "taken", 1, bytes("m"), bytes("p")))
        << "a folder where the file would go";
    // Counts the top level only: "plain" and "taken" make two, and a leftover temporary file
    // beside them would make three.
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder.path())) {
        (void)entry;
        ++files;
    }
    EXPECT_EQ(files, 2) << "no temporary file left";
}

}  // namespace
}  // namespace qb
