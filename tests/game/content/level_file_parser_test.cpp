// The level file format: how the picture maps to cells, and a clear "FILE:LINE: message" for
// every kind of broken file.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "game/content/level_file_loader.h"
#include "game/content/level_file_parser.h"
#include "level_text.h"

namespace quibbo {
namespace {

using test::fileText;
using test::kSmallTable;
using test::levelText;

// Changes only the first match, so a case aimed at a later one has to include enough of the
// neighbouring rows to be unique. A pattern that is not found fails the test, since the case would
// otherwise parse the unbroken text.
std::string replaced(std::string_view text, std::string_view from, std::string_view to) {
    std::string result(text);
    const auto at = result.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) result.replace(at, from.size(), to);
    return result;
}

// The text mixes what the format allows: both line endings, tabs, blank lines and comments between
// rows, comments after values, a colon inside a title and no newline at the end.
TEST(LevelFileParser, ReadsThePictureAsTheCameraSeesIt) {
    // Corners and centre: the top row is x = -5, the left column z = -5.
    const std::string text =
        "# a test file\r\n"
        "scene: Levels1-10\r\n"
        "\r\n"
        "level: 4   # not the first number of the scene\r\n"
        "title: Corners: all four\r\n"
        "table:\r\n"
        "\tH.........S   # x = -5\r\n"
        "    ...........\r\n"
        "    ...........\r\n"
        "    ...........\r\n"
        "\r\n"
        "    # a comment between rows\r\n"
        "    ...........\r\n"
        "    .....C.....\r\n"
        "    ...........\r\n"
        "    ...........\r\n"
        "    ...........\r\n"
        "    ...........\r\n"
        "    *===.....M*\r\n"
        "solution:  up\tdown right   left\r\n"
        "level: 2\n"
        "title: Second\n"
        "table:\n" +
        std::string(kSmallTable) + "solution: up up up";
    const LevelFileResult result = parseLevelFile(text, "t.level");
    ASSERT_TRUE(result.ok()) << result.error;
    EXPECT_EQ(result.file.scene, "Levels1-10");
    ASSERT_EQ(result.file.levels.size(), 2u);

    // find goes by the number written in the file, not by position: level 4 comes first here and
    // level 2 second.
    const LevelLayout* corners = result.file.find(4);
    ASSERT_EQ(corners, &result.file.levels[0]);
    EXPECT_EQ(corners->title, "Corners: all four");
    // Counting from 0, a cell is (row - 5, column - 5): the hero in row 0, column 0 is (-5, -5),
    // the spatula in row 0, column 10 is (-5, 5), and the cake in row 5, column 5 is (0, 0).
    EXPECT_EQ(corners->hero, (GridCell{-5, -5}));
    EXPECT_EQ(corners->spatulas, (std::vector<GridCell>{{-5, 5}}));
    EXPECT_EQ(corners->cake, (GridCell{0, 0}));
    EXPECT_EQ(corners->stars, (std::vector<GridCell>{{5, -5}, {5, 5}}));
    EXPECT_EQ(corners->mixers, (std::vector<GridCell>{{5, 4}}));
    // The hero, spatula, cake, stars and mixer stand on table cells too, so they are listed along
    // with the = cells, in reading order: row by row, left to right. The last row, *===.....M*,
    // gives columns -5 to -2, then 4 and 5.
    EXPECT_EQ(corners->table,
              (std::vector<GridCell>{
                  {-5, -5}, {-5, 5}, {0, 0}, {5, -5}, {5, -4}, {5, -3}, {5, -2}, {5, 4}, {5, 5}}));
    EXPECT_TRUE(corners->hasTable({5, -3}));
    EXPECT_FALSE(corners->hasTable({5, 0}));
    EXPECT_EQ(corners->solution,
              (std::vector<Move>{Move::Up, Move::Down, Move::Right, Move::Left}));

    EXPECT_EQ(result.file.find(2), &result.file.levels[1]);
    EXPECT_EQ(result.file.find(3), nullptr);
}

TEST(LevelFileParser, ReadsPropsTheirSettingsAndWaits) {
    // Each lower-case letter is bound to its prop by a prop line after the solution. The letter
    // itself means nothing: k is a kettle here, but a mixer, a jam or a door in some of the broken
    // files below.
    const std::string rows =
        "...........\n"
        "...........\n"
        "...........\n"
        "....=C=....\n"
        "...d=*=k...\n"
        "....f*f....\n"
        "....bH=....\n"
        "...........\n"
        "...........\n"
        "...........\n"
        "...........\n";
    const std::string props =
        "prop: k kettle facing=left open=1.5\n"
        "prop: f flame\n"
        "prop: d door\n"
        "prop: b button douses=f opens=d spring\n";
    const LevelFileResult result =
        parseLevelFile(fileText(levelText(rows, "up wait:2.5 up")) + props, "t.level");
    ASSERT_TRUE(result.ok()) << result.error;
    const LevelLayout& level = result.file.levels.front();
    ASSERT_EQ(level.props.size(), 4u);
    const PropLayout& kettle = *level.prop('k');
    EXPECT_EQ(kettle.kind, PropKind::Kettle);
    // k is in row 4, column 7, hence (-1, 2). Facing left lowers the second coordinate by one,
    // which puts the front on (-1, 1).
    EXPECT_EQ(kettle.cell(), (GridCell{-1, 2}));
    EXPECT_EQ(kettle.front(), (GridCell{-1, 1}));
    EXPECT_FLOAT_EQ(kettle.open, 1.5f);
    // The prop line does not set closed, so it keeps its default of 2.
    EXPECT_FLOAT_EQ(kettle.closed, 2.f);
    EXPECT_EQ(level.prop('f')->cells, (std::vector<GridCell>{{0, -1}, {0, 1}}));
    const PropLayout& button = *level.prop('b');
    EXPECT_EQ(button.douses, 'f');
    EXPECT_EQ(button.opens, 'd');
    EXPECT_TRUE(button.spring);
    EXPECT_EQ(level.propAt({1, -1}), &button);
    EXPECT_TRUE(level.hasTable({-1, 2}));  // a prop's letter is a table cell
    EXPECT_TRUE(level.hasTimedProps());
    // solution keeps only the moves, while steps keeps the waits in their places: "up wait:2.5 up"
    // gives two moves but three steps, and the one at index 1 has no move.
    EXPECT_EQ(level.solution, (std::vector<Move>{Move::Up, Move::Up}));
    ASSERT_EQ(level.steps.size(), 3u);
    EXPECT_FALSE(level.steps[1].move);
    EXPECT_FLOAT_EQ(level.steps[1].waitSeconds, 2.5f);
}

TEST(LevelFileParser, ReadsStrikersWaterBallsAndTheNewerButtons) {
    const std::string rows =
        "...........\n"
        "...........\n"
        "...........\n"
        "....dC=l...\n"
        "...n=*=t...\n"
        "....w*w....\n"
        "....gH=o...\n"
        "...........\n"
        "...........\n"
        "...........\n"
        "...........\n";
    // The knife sets both numbers of its beat and the teapot neither, so one shows the settings
    // being read and the other the defaults.
    const std::string props =
        "prop: n knife facing=right every=1.5 for=0.4\n"
        "prop: t teapot facing=left\n"
        "prop: w water\n"
        "prop: o ball\n"
        "prop: d door\n"
        "prop: g button toggles=d\n"
        "prop: l button lowers\n";
    const LevelFileResult result =
        parseLevelFile(fileText(levelText(rows, "up")) + props, "t.level");
    ASSERT_TRUE(result.ok()) << result.error;
    const LevelLayout& level = result.file.levels.front();
    const PropLayout& knife = *level.prop('n');
    EXPECT_EQ(knife.kind, PropKind::Knife);
    EXPECT_FLOAT_EQ(knife.every, 1.5f);
    EXPECT_FLOAT_EQ(knife.lasts, 0.4f);
    // A striker hits the cell in front of it: the knife in row 4, column 3 stands on (-1, -2) and
    // faces right, so it strikes (-1, -1).
    EXPECT_EQ(knife.strikes(), (std::vector<GridCell>{{-1, -1}}));
    EXPECT_TRUE(knife.timed() && knife.solid());
    const PropLayout& teapot = *level.prop('t');
    EXPECT_FLOAT_EQ(teapot.every, 2.f);  // the defaults of a striker's beat
    EXPECT_FLOAT_EQ(teapot.lasts, 0.5f);
    EXPECT_EQ(teapot.strikes(), (std::vector<GridCell>{{-1, 1}}));
    // Water has no facing and no beat: it strikes the very cells it covers and does not count as
    // timed.
    EXPECT_EQ(level.prop('w')->strikes(), (std::vector<GridCell>{{0, -1}, {0, 1}}));
    EXPECT_FALSE(level.prop('w')->timed());
    EXPECT_TRUE(level.prop('o')->solid());
    EXPECT_EQ(level.prop('g')->toggles, 'd');
    // The cake counts as raised because a button lowers it; that does not make it covered as well.
    EXPECT_TRUE(level.raisedCake());
    EXPECT_EQ(level.lowerer(), level.prop('l'));
    EXPECT_FALSE(level.coveredCake());
}

// One broken text and the whole message it must give. The cases share one loop, so what tells them
// apart when one fails.
struct BrokenFile {
    const char* what;
    std::string text;
    std::string error;
};

std::string tenLevels() {
    std::string levels;
    for (int number = 1; number <= 10; ++number) levels += levelText(kSmallTable, "up", number);
    return levels;
}

// In a one-level file the level line is 2, "table:" 4, the rows 5 to 15 and the solution 16.
std::vector<BrokenFile> brokenFiles() {
    const std::string rows = std::string(kSmallTable);
    const std::string sevenRows = rows.substr(0, 7 * 12);
    const std::string kettleRows = replaced(rows, "=H=", "kH=");  // 'k' at (1, -1)
    // Three letters in one table, d, b and k, for faults that need more than one prop. Each letter
    // needs its own prop line, so a case with no use for d makes it jam.
    const std::string threeLetters = replaced(kettleRows, "=C=", "dCb");
    // The line number in a message follows a rule. A bad line is reported where it stands.
    // Something missing has no line of its own: a title, table or solution is reported on the
    // level line, 2, and a hero, cake, star or prop line on the table line, 4. Faults in how props
    // fit together point at a prop's own line, from 17 on: with jam on 17 and two lowering buttons
    // after it, the second button on 19 is blamed.
    return {
        {"no scene", levelText(), "t.level:1: the scene must be named before the first level"},
        {"unknown scene", "scene: Levels2-11\n",
         "t.level:1: unknown scene 'Levels2-11' (expected Levels1-10, Levels11-20, Levels21-30, "
         "Levels31-40 or Levels41-50)"},
        {"scene twice", fileText("scene: Levels1-10\n"), "t.level:2: the scene is named twice"},
        {"unknown key", fileText("colour: red\n"), "t.level:2: unknown key 'colour'"},
        {"not a key", fileText("hello there\n"),
         "t.level:2: expected 'key: value', found 'hello there'"},
        {"key before a level", fileText("title: Early\n"),
         "t.level:2: 'title' comes before the first level"},
        {"empty value", fileText("level:   # later\n"), "t.level:2: 'level' needs a value"},
        {"level not a number", fileText("level: 3x\n"),
         "t.level:2: level number '3x' is not a whole number"},
        {"level of another scene", fileText(levelText(kSmallTable, "up", 11)),
         "t.level:2: level 11 is not in scene Levels1-10 (levels 1 to 10)"},
        {"duplicate level number", fileText(levelText() + levelText()),
         "t.level:17: level 1 is already defined on line 2"},
        {"more than ten levels", fileText(tenLevels() + levelText(kSmallTable, "up", 10)),
         "t.level:152: more than 10 levels in one file"},
        {"second title", fileText("level: 1\ntitle: A\ntitle: B\n"),
         "t.level:4: level 1 has a second 'title'"},
        {"table with a value", fileText("level: 1\ntable: big\n"),
         "t.level:3: 'table' takes no value: its rows follow on the next lines"},
        {"ragged row",
         fileText(levelText(replaced(rows, "....=*=....\n....=H", "....=*=...\n....=H"))),
         "t.level:10: table row has 10 cells, expected 11"},
        {"unknown symbol", fileText(levelText(replaced(rows, "=C=", "=CX"))),
         "t.level:8: unknown symbol 'X' in the table"},
        {"unprintable symbol", fileText(levelText(replaced(rows, "=C=", "=C\x01"))),
         "t.level:8: unknown symbol (byte 0x01) in the table"},
        {"table cut short by a key", fileText(levelText(sevenRows)),
         "t.level:12: the table of level 1 has 7 rows, expected 11"},
        {"table cut short by the end",
         fileText("level: 1\ntitle: T\ntable:\n" + rows.substr(0, 36)),
         "t.level:7: the table of level 1 has 3 rows, expected 11"},
        {"twelve rows", fileText(levelText(rows + "...........\n")),
         "t.level:16: the table of level 1 has more than 11 rows"},
        {"no hero", fileText(levelText(replaced(rows, "H", "="))),
         "t.level:4: level 1 has no hero"},
        {"second hero", fileText(levelText(replaced(rows, "=H=....\n....", "=H=....\n..H."))),
         "t.level:12: level 1 has a second hero"},
        {"no cake", fileText(levelText(replaced(rows, "C", "="))),
         "t.level:4: level 1 has no cake"},
        {"second cake",
         fileText(levelText(replaced(rows, "...........\n....=C", "C..........\n....=C"))),
         "t.level:8: level 1 has a second cake"},
        {"one star", fileText(levelText(replaced(rows, "*", "="))),
         "t.level:4: level 1 has only 1 star, needs at least 2"},
        {"four stars", fileText(levelText(replaced(rows, "=H=....\n....", "=H=....\n**.."))),
         "t.level:12: level 1 has more than 3 stars"},
        {"unknown move", fileText(levelText(rows, "up Up")),
         "t.level:16: unknown move 'Up' in the solution"},
        {"empty solution", fileText(levelText(rows, "")), "t.level:16: 'solution' needs a value"},
        {"no title at the end", fileText("level: 1\ntable:\n" + rows + "solution: up\n"),
         "t.level:2: level 1 has no title"},
        {"no table before the next level",
         fileText("level: 1\ntitle: T\nsolution: up\n" + levelText(rows, "up", 2)),
         "t.level:2: level 1 has no table"},
        {"no solution", fileText("level: 1\ntitle: T\ntable:\n" + rows),
         "t.level:2: level 1 has no solution"},
        {"wait of no time", fileText(levelText(rows, "up wait:0 up")),
         "t.level:16: 'wait:0' in the solution: a wait needs a positive number of seconds, as in "
         "wait:1.5"},
        // Props: their lines follow the solution, from line 17.
        {"letter without its prop", fileText(levelText(kettleRows)),
         "t.level:4: 'k' in the table has no 'prop:' line"},
        {"prop off the table", fileText(levelText(rows) + "prop: q jam\n"),
         "t.level:17: jam 'q' stands nowhere: its letter is not on the table"},
        {"unknown prop kind", fileText(levelText(kettleRows) + "prop: k fridge\n"),
         "t.level:17: unknown prop kind 'fridge' (kettle, mixer, door, button, flame, jam, "
         "plate, toaster, mover, knife, teapot, water, ball)"},
        {"unknown setting", fileText(levelText(kettleRows) + "prop: k kettle colour=red\n"),
         "t.level:17: a kettle has no setting 'colour'"},
        {"timer of no time", fileText(levelText(kettleRows) + "prop: k kettle open=0\n"),
         "t.level:17: 'open' must be a positive number, not '0'"},
        {"timer not a number", fileText(levelText(kettleRows) + "prop: k mixer every=soon\n"),
         "t.level:17: 'every' must be a positive number, not 'soon'"},
        {"prop defined twice", fileText(levelText(kettleRows) + "prop: k jam\nprop: k jam\n"),
         "t.level:18: prop 'k' is already defined on line 17"},
        {"steam over a hole", fileText(levelText(kettleRows) + "prop: k kettle facing=left\n"),
         "t.level:17: the steam of kettle 'k' is over a hole or off the table"},
        {"steam on the cake",
         fileText(levelText(replaced(rows, "=C=", "kC=")) + "prop: k kettle facing=right\n"),
         "t.level:17: the steam of kettle 'k' lies on the hero's start, the cake or another prop"},
        {"kettle on two cells",
         fileText(levelText(replaced(kettleRows, "=C=", "kC=")) + "prop: k kettle facing=up\n"),
         "t.level:17: kettle 'k' stands on 2 cells; only flames, jam, water and balls may "
         "cover several"},
        {"button wired to nothing", fileText(levelText(kettleRows) + "prop: k button\n"),
         "t.level:17: button 'k' is wired to nothing: give it opens=, douses=, toggles=, "
         "uncovers or lowers"},
        {"button wired to a missing door",
         fileText(levelText(kettleRows) + "prop: k button opens=d\n"),
         "t.level:17: button 'k' opens 'd', which is not a door"},
        {"door without a button", fileText(levelText(kettleRows) + "prop: k door\n"),
         "t.level:17: door 'k' has no button"},
        {"chop as long as its beat",
         fileText(levelText(kettleRows) + "prop: k knife facing=up every=1 for=1\n"),
         "t.level:17: knife 'k': each 'for' must be shorter than its beat 'every'"},
        {"button toggling a missing door",
         fileText(levelText(kettleRows) + "prop: k button toggles=d\n"),
         "t.level:17: button 'k' toggles 'd', which is not a door"},
        {"door both toggled and opened",
         fileText(levelText(threeLetters) +
                  "prop: d door\nprop: b button toggles=d\nprop: k button opens=d\n"),
         "t.level:17: door 'd' is both toggled and opened: give it one kind of button"},
        {"two buttons lowering the cake",
         fileText(levelText(threeLetters) +
                  "prop: d jam\nprop: b button lowers\nprop: k button lowers\n"),
         "t.level:19: button 'k': only one button may lower the cake"},
        {"a lowered cake and a plate",
         fileText(levelText(threeLetters) + "prop: d jam\nprop: b button lowers\nprop: k plate\n"),
         "t.level:18: button 'b' lowers the cake off its stand, which leaves no room for a dome "
         "or a plate's throw"},
        {"mover off the table", fileText(levelText(kettleRows) + "prop: k mover from=-3 to=0\n"),
         "t.level:17: mover 'k' would walk off the table at column -3"},
        {"second tip", fileText(levelText() + "tip: Roll!\ntip: Again!\n"),
         "t.level:18: level 1 has a second 'tip'"},
        {"tip longer than a line", fileText(levelText() + "tip: " + std::string(41, 'a') + "\n"),
         "t.level:17: the tip of level 1 has 41 characters; one line holds 40"},
        {"empty file", "", "t.level:1: the file holds no levels"},
        {"scene only", "scene: Levels1-10\n# nothing yet\n", "t.level:2: the file holds no levels"},
    };
}

TEST(LevelFileParser, BrokenFilesGiveOneClearError) {
    for (const BrokenFile& broken : brokenFiles()) {
        const LevelFileResult result = parseLevelFile(broken.text, "t.level");
        // The whole text is compared, so rewording a message in the parser means changing the
        // table above too.
        EXPECT_EQ(result.error, broken.error) << broken.what;
        // An error must leave no levels behind, even when whole ones came before the fault, as in
        // the case with an eleventh level.
        EXPECT_TRUE(result.file.levels.empty()) << broken.what;
    }
}

// A file cut off anywhere is either still whole or an error naming the file: never a crash.
TEST(LevelFileParser, AFileCutAnywhereNeverBreaksTheParser) {
    // The first chapter's tables, and the props, settings and waits of the third.
    for (const char* scene : {"Levels1-10", "Levels21-30"}) {
        // Binary mode makes the cuts fall on the file's own bytes, with no line ending translated.
        std::ifstream in(levelFilePath(contentDataDir(), scene), std::ios::binary);
        const std::string text{std::istreambuf_iterator<char>(in), {}};
        // A file that failed to open gives an empty text, and the loop below would then pass
        // without testing anything.
        ASSERT_FALSE(text.empty()) << scene;
        for (size_t length = 0; length < text.size(); ++length) {
            // The cut copy is gone once this statement ends, but the result is read afterwards, so
            // it must not point into the text it was parsed from.
            const LevelFileResult result = parseLevelFile(text.substr(0, length), "cut.level");
            if (!result.ok()) {
                // rfind from position 0 can match only at the very start, so this asks whether the
                // message begins with the file's name. A cut after a finished level may parse
                // without error, just as the first test's text does without a last newline.
                ASSERT_EQ(result.error.rfind("cut.level:", 0), 0u) << result.error;
            }
        }
    }
}

}  // namespace
}  // namespace quibbo
