// The level format's page: every example on it is a file the game reads, and every prop kind
// has one.
#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>

#include "game/content/level_file_loader.h"

namespace quibbo {
namespace {

// Each search resumes at the closing fence, which can't match as an opening because it lacks the
// word level. An example with no closing fence runs to the end of the page: end is npos, substr
// takes the rest, and the next find also gives npos, ending the loop.
std::vector<std::string> levelExamples(const std::string& page) {
    std::vector<std::string> examples;
    const std::string open = "```level\n";
    for (std::size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        const std::size_t end = page.find("```", at);
        examples.push_back(page.substr(at, end - at));
        at = end;
    }
    return examples;
}

TEST(LevelFormatPage, EveryExampleParsesAndEveryPropKindHasOne) {
    const auto path = contentDataDir() / "levels" / "FORMAT.md";
    std::ifstream in(path);
    ASSERT_TRUE(in) << path;
    std::stringstream page;
    page << in.rdbuf();
    const std::vector<std::string> examples = levelExamples(page.str());
    std::set<PropKind> kinds;
    for (const std::string& example : examples) {
        const LevelFileResult result = parseLevelFile(example, "FORMAT.md");
        ASSERT_TRUE(result.ok()) << result.error << "\n" << example;
        for (const PropLayout& prop : result.file.levels.front().props) kinds.insert(prop.kind);
    }
    // Holds only while Mover is the last kind and the values run from 0 without gaps. A page with
    // no examples fails here, with zero kinds.
    EXPECT_EQ(kinds.size(), std::size_t(PropKind::Mover) + 1) << "a prop kind has no example";
}

}  // namespace
}  // namespace quibbo
