// Sections: text helpers; scene names; the parser (lines, keys, table rows, level checks);
// parseLevelFile.
#include "game/content/level_file_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <tuple>

#include "engine/core/number_text.h"

namespace quibbo {
namespace {

// --- Text helpers -------------------------------------------------------------------------

std::string_view trim(std::string_view text) {
    // The set includes \r because parseLevelFile splits only at \n, so a file with \r\n line ends
    // reads the same as one with \n.
    constexpr std::string_view kSpace = " \t\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    // A blank text has no first character to keep. Without this return, substr would be given npos
    // as its start and throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

// Cuts at the first '#' wherever it stands, so a title or a tip cannot contain one. With no '#',
// find gives npos and substr keeps the whole text.
std::string_view withoutComment(std::string_view text) {
    return text.substr(0, text.find('#'));
}

// The whole text must be one decimal int. from_chars stops at the first character it cannot use,
// so the test on `end` is what refuses "12a"; empty and overflowing text come back as an error.
// "-3" is read, "+3" is not.
std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A positive, finite number of seconds (or cells per second); nothing for anything else.
std::optional<float> parsePositive(std::string_view text) {
    const std::optional<float> value = qb::parseFloat(text);
    // The comparisons are negated so that NaN, which compares false with everything, is refused
    // too. The upper bound keeps out infinity.
    if (!value || !(*value > 0.f) || !(*value < 1e6f)) return std::nullopt;
    return value;
}

// The number must follow without a blank, since solutionLine splits its value into words at blanks
// first.
constexpr std::string_view kWait = "wait:";

// Lower case only: the table keeps the capitals H, C, M and S for its fixed symbols, so a prop's
// letter can never clash with them.
bool isPropLetter(char c) {
    return c >= 'a' && c <= 'z';
}

// A symbol as an error message shows it; bytes that would not print are given in hex.
std::string describeSymbol(char symbol) {
    // Where char is signed, a byte such as 0xe9 is negative and %02x would print it as ffffffe9;
    // going through unsigned char gives 0xe9. A space counts as unprintable here and shows as
    // (byte 0x20).
    const auto byte = static_cast<unsigned char>(symbol);
    if (byte > 0x20 && byte < 0x7f) return std::string("'") + symbol + "'";
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "(byte 0x%02x)", byte);
    return hex.data();
}

// --- Scene names --------------------------------------------------------------------------

constexpr int kLastSceneFirstLevel = 41;

// The name is built from the level range: with ten levels to a file, 11 gives "Levels11-20". The
// list in sceneLine's error message is written by hand and must follow any change here.
std::string sceneName(int firstLevel) {
    return "Levels" + std::to_string(firstLevel) + "-" +
           std::to_string(firstLevel + kMaxLevelsPerFile - 1);
}

// The first level of a level scene's name, or nothing for another name.
std::optional<int> sceneFirstLevel(std::string_view name) {
    // Tries the first levels 1, 11, 21, 31 and 41 and compares whole names, so the match is exact,
    // capitals included.
    for (int first = 1; first <= kLastSceneFirstLevel; first += kMaxLevelsPerFile)
        if (name == sceneName(first)) return first;
    return std::nullopt;
}

// --- The parser ---------------------------------------------------------------------------

// Reads a file line by line; the first error stops it.
class Parser {
  public:
    explicit Parser(std::string_view fileName) : fileName_(fileName) {}

    // Takes the lines in file order, counted from 1. After a false return the caller must stop
    // feeding lines, or a later error would replace the first.
    bool line(int number, std::string_view raw);
    // To be called once after the last line, and only if no line failed: the last level has no
    // following 'level:' line to close it.
    bool finish(int lastLine);
    // Moves the file or the message out of the parser, hence the && that makes the caller give the
    // parser up.
    LevelFileResult result() &&;

  private:
    // The level being read, with the lines of its parts for error messages (0: not seen).
    struct PendingLevel {
        // Filled in as lines arrive and moved to file_.levels only when finishLevel has passed it,
        // so a finished file never holds a half-read level.
        LevelLayout layout;
        int line = 0;
        int titleLine = 0;
        int tableLine = 0;
        int solutionLine = 0;
        int tipLine = 0;
        // Rows read so far, which is also what gives the next row its x.
        int tableRows = 0;
        int heroes = 0;
        int cakes = 0;
        // The cells of each letter arrive in order of x, then z, and stay in that order. Letters
        // are collected without asking what they mean, because their 'prop:' lines may come after
        // the table.
        std::map<char, std::vector<GridCell>> letters;  // prop letters seen in the picture
    };

    bool fail(int line, const std::string& message);
    // Needs an open level: level_ is dereferenced without a test.
    std::string levelName() const { return "level " + std::to_string(level_->layout.number); }

    bool keyLine(int number, std::string_view key, std::string_view value);
    bool sceneLine(int number, std::string_view value);
    bool levelLine(int number, std::string_view value);
    bool solutionLine(int number, std::string_view value);
    bool propLine(int number, std::string_view value);
    bool propSetting(int number, PropLayout& prop, std::string_view name, std::string_view value);
    bool checkProps();
    bool tableRow(int number, std::string_view row);
    bool place(int number, char symbol, GridCell cell);
    bool tableCutShort(int line);
    bool finishTable();
    bool finishLevel();

    // A view, not a copy: the name passed in must outlive the parser.
    std::string_view fileName_;
    // Empty as long as nothing has failed; result() goes by this alone.
    std::string error_;
    LevelFile file_;
    // Runs parallel to file_.levels: entry i is the line of level i, so both must grow together,
    // as they do in finishLevel.
    std::vector<int> levelLines_;  // the line of each finished level, for duplicate numbers
    int sceneFirst_ = 0;           // first level of the named scene; 0 before the scene line
    // Empty before the first 'level:' line and again after finishLevel.
    std::optional<PendingLevel> level_;
    // True from the 'table:' line until the last row is in. Meanwhile a line without a colon is a
    // row.
    bool readingTable_ = false;
    // True from the last row to the next key line, so that one row too many gets a message about
    // the table and not about a missing key.
    bool tableJustEnded_ = false;
};

// Records "file:line: message" and returns false, so that a caller can fail and leave in one
// statement.
bool Parser::fail(int line, const std::string& message) {
    error_ = std::string(fileName_) + ":" + std::to_string(line) + ": " + message;
    return false;
}

bool Parser::line(int number, std::string_view raw) {
    const std::string_view text = trim(withoutComment(raw));
    // Blank and comment lines are skipped in every state, so they may stand between table rows
    // without counting as rows.
    if (text.empty()) return true;
    const auto colon = text.find(':');
    if (readingTable_) {
        // No table symbol is a colon, so a line with one means that the next key came before the
        // table was complete.
        if (colon == std::string_view::npos) return tableRow(number, text);
        return tableCutShort(number);
    }
    if (colon == std::string_view::npos) {
        if (tableJustEnded_)
            return fail(number, "the table of " + levelName() + " has more than " +
                                    std::to_string(kTableSide) + " rows");
        return fail(number, "expected 'key: value', found '" + std::string(text) + "'");
    }
    tableJustEnded_ = false;
    // Only the first colon splits the line; later ones belong to the value. "solution: up
    // wait:1.5" gives the key "solution" and the value "up wait:1.5".
    return keyLine(number, trim(text.substr(0, colon)), trim(text.substr(colon + 1)));
}

bool Parser::keyLine(int number, std::string_view key, std::string_view value) {
    const std::string quoted = "'" + std::string(key) + "'";
    if (key != "scene" && key != "level" && key != "title" && key != "table" && key != "solution" &&
        key != "prop" && key != "tip")
        return fail(number, "unknown key " + quoted);
    if (key == "table" && !value.empty())
        return fail(number, "'table' takes no value: its rows follow on the next lines");
    if (key != "table" && value.empty()) return fail(number, quoted + " needs a value");
    if (key == "scene") return sceneLine(number, value);
    if (key == "level") return levelLine(number, value);
    // Everything below dereferences level_, so this test has to stay ahead of it. Props branch off
    // before the duplicate test because a level may have many of them.
    if (!level_) return fail(number, quoted + " comes before the first level");
    if (key == "prop") return propLine(number, value);

    // Picks the line counter of the key. The last branch can only be "solution", as unknown keys
    // were refused above and scene, level and prop have already returned; a new key needs its own
    // branch here.
    int& seenOn = key == "title"   ? level_->titleLine
                  : key == "table" ? level_->tableLine
                  : key == "tip"   ? level_->tipLine
                                   : level_->solutionLine;
    // Lines are counted from 1, so 0 is free to mean "not seen yet".
    if (seenOn != 0) return fail(number, levelName() + " has a second " + quoted);
    seenOn = number;

    if (key == "table") {
        // From here line() sends the rows straight to tableRow, past this method.
        readingTable_ = true;
        return true;
    }
    if (key == "title") {
        level_->layout.title = value;
        return true;
    }
    if (key == "tip") {
        if (value.size() > kMaxTipLength)
            return fail(number, "the tip of " + levelName() + " has " +
                                    std::to_string(value.size()) + " characters; one line holds " +
                                    std::to_string(kMaxTipLength));
        level_->layout.tip = value;
        return true;
    }
    return solutionLine(number, value);
}

bool Parser::sceneLine(int number, std::string_view value) {
    // The first level of a scene is at least 1, so 0 can stand for "no scene yet".
    if (sceneFirst_ != 0) return fail(number, "the scene is named twice");
    const auto first = sceneFirstLevel(value);
    if (!first)
        return fail(number, "unknown scene '" + std::string(value) +
                                "' (expected Levels1-10, Levels11-20, Levels21-30, Levels31-40 "
                                "or Levels41-50)");
    sceneFirst_ = *first;
    file_.scene = value;
    return true;
}

bool Parser::levelLine(int number, std::string_view value) {
    if (sceneFirst_ == 0) return fail(number, "the scene must be named before the first level");
    // Closes the level before this one. It must come before the tests below, which look at
    // file_.levels and would otherwise miss that level. It also means that a gap in the old level
    // is reported before a mistake in this line.
    if (!finishLevel()) return false;
    if (file_.levels.size() >= static_cast<size_t>(kMaxLevelsPerFile))
        return fail(number,
                    "more than " + std::to_string(kMaxLevelsPerFile) + " levels in one file");
    const auto levelNumber = parseNumber(value);
    if (!levelNumber)
        return fail(number, "level number '" + std::string(value) + "' is not a whole number");
    // For a scene that starts at 11 the levels run from 11 to 20. Within that range they may come
    // in any order and leave gaps; only duplicates are refused.
    const int last = sceneFirst_ + kMaxLevelsPerFile - 1;
    if (*levelNumber < sceneFirst_ || *levelNumber > last)
        return fail(number, "level " + std::to_string(*levelNumber) + " is not in scene " +
                                file_.scene + " (levels " + std::to_string(sceneFirst_) + " to " +
                                std::to_string(last) + ")");
    for (size_t i = 0; i < file_.levels.size(); ++i)
        if (file_.levels[i].number == *levelNumber)
            return fail(number, "level " + std::to_string(*levelNumber) +
                                    " is already defined on line " +
                                    std::to_string(levelLines_[i]));
    level_ =
        PendingLevel{};  // not emplace(): clang cannot tell a nested aggregate is constructible
    level_->layout.number = *levelNumber;
    level_->line = number;
    return true;
}

// Fills two lists: `solution` has the moves alone, `steps` has moves and waits in order. "up
// wait:1.5 right" gives two moves but three steps.
bool Parser::solutionLine(int number, std::string_view value) {
    constexpr std::string_view kSpace = " \t";
    while (!value.empty()) {
        const auto end = value.find_first_of(kSpace);
        const std::string_view word = value.substr(0, end);
        if (word.starts_with(kWait)) {
            const auto seconds = parsePositive(word.substr(kWait.size()));
            if (!seconds)
                return fail(number, "'" + std::string(word) +
                                        "' in the solution: a wait needs a positive number of "
                                        "seconds, as in wait:1.5");
            // A step without a move is a pause. hintTimetable adds up such steps and charges them
            // to the next move.
            level_->layout.steps.push_back({std::nullopt, *seconds});
        } else {
            const auto move = parseMove(word);
            if (!move)
                return fail(number, "unknown move '" + std::string(word) + "' in the solution");
            level_->layout.solution.push_back(*move);
            level_->layout.steps.push_back({*move, 0.f});
        }
        // Trimming the rest lets several blanks count as one, so no empty word ever reaches
        // parseMove.
        value = end == std::string_view::npos ? std::string_view{} : trim(value.substr(end));
    }
    return true;
}

// --- Props --------------------------------------------------------------------------------

struct KindName {
    std::string_view name;
    PropKind kind;
    std::string_view settings;  // the settings it takes, space separated
};

// propLine takes both the kinds and their permitted settings from here. A new setting name also
// needs a branch in propSetting, whose last case would otherwise store its number as the speed.
constexpr KindName kKinds[] = {
    {"kettle", PropKind::Kettle, "facing open closed"},
    {"mixer", PropKind::Mixer, "facing every"},
    {"door", PropKind::Door, ""},
    {"button", PropKind::Button, "opens douses toggles uncovers lowers spring"},
    {"flame", PropKind::Flame, ""},
    {"jam", PropKind::Jam, ""},
    {"plate", PropKind::Plate, ""},
    {"toaster", PropKind::Toaster, "facing"},
    {"mover", PropKind::Mover, "speed from to"},
    {"knife", PropKind::Knife, "facing every for"},
    {"teapot", PropKind::Teapot, "facing every for"},
    {"water", PropKind::Water, ""},
    {"ball", PropKind::Ball, ""},
};

constexpr float kStrikerBeat = 2.f;  // a knife's or a teapot's default beat, seconds

const KindName& kindName(PropKind kind) {
    for (const KindName& k : kKinds)
        if (k.kind == kind) return k;
    // Not reached for a parsed prop, whose kind came out of kKinds itself; the function just has
    // to return some reference.
    return kKinds[0];
}

// Compares whole words, not parts, so a button's "opens" is not accepted for a kettle, which has
// "open".
bool takes(const KindName& kind, std::string_view setting) {
    std::string_view list = kind.settings;
    while (!list.empty()) {
        const auto end = list.find(' ');
        if (list.substr(0, end) == setting) return true;
        list = end == std::string_view::npos ? std::string_view{} : list.substr(end + 1);
    }
    return false;
}

// "prop: k kettle facing=down open=2 closed=1.5"
bool Parser::propLine(int number, std::string_view value) {
    std::vector<std::string_view> words;
    while (!value.empty()) {
        const auto end = value.find_first_of(" \t");
        words.push_back(value.substr(0, end));
        value = end == std::string_view::npos ? std::string_view{} : trim(value.substr(end));
    }
    // The count is tested first, so words[0] is only touched when it exists.
    if (words.size() < 2 || words[0].size() != 1 || !isPropLetter(words[0][0]))
        return fail(number, "a prop is 'prop: LETTER KIND SETTING=VALUE ...' with a letter a-z");
    PropLayout prop;
    prop.symbol = words[0][0];
    prop.line = number;
    // Letters need to be unique within one level only, since each level starts with a fresh
    // layout.
    if (const PropLayout* twin = level_->layout.prop(prop.symbol))
        return fail(number, "prop '" + std::string(1, prop.symbol) +
                                "' is already defined on line " + std::to_string(twin->line));
    const KindName* kind = nullptr;
    for (const KindName& k : kKinds)
        if (k.name == words[1]) kind = &k;
    if (!kind)
        return fail(number, "unknown prop kind '" + std::string(words[1]) +
                                "' (kettle, mixer, door, button, flame, jam, plate, toaster, "
                                "mover, knife, teapot, water, ball)");
    prop.kind = kind->kind;
    // Set before the settings are read, so that an explicit every= replaces it.
    if (prop.kind == PropKind::Knife || prop.kind == PropKind::Teapot) prop.every = kStrikerBeat;
    for (size_t i = 2; i < words.size(); ++i) {
        const auto equals = words[i].find('=');
        const std::string_view name = words[i].substr(0, equals);
        if (!takes(*kind, name))
            return fail(number, "a " + std::string(kind->name) + " has no setting '" +
                                    std::string(name) + "'");
        // A word without '=' and one with nothing after it both give an empty value. So "spring"
        // and "spring=" are the same flag, and "open" and "open=" are both refused for lacking a
        // number.
        const std::string_view setting =
            equals == std::string_view::npos ? std::string_view{} : words[i].substr(equals + 1);
        if (!propSetting(number, prop, name, setting)) return false;
    }
    // This and the next test wait until all settings are read, because these may come in any order
    // and depend on one another.
    if (prop.kind == PropKind::Mover && prop.from > prop.to)
        return fail(number, "mover '" + std::string(1, prop.symbol) + "': from must not pass to");
    // Equal is refused as well: a knife left at the default beat of 2 seconds cannot have for=2.
    if ((prop.kind == PropKind::Knife || prop.kind == PropKind::Teapot) &&
        !(prop.lasts < prop.every))
        return fail(number, std::string(kind->name) + " '" + std::string(1, prop.symbol) +
                                "': each 'for' must be shorter than its beat 'every'");
    level_->layout.props.push_back(std::move(prop));
    return true;
}

// Expects a name that takes() has accepted for this kind. A setting given twice is not an error:
// the later value replaces the earlier one.
bool Parser::propSetting(int number, PropLayout& prop, std::string_view name,
                         std::string_view value) {
    const std::string quoted = "'" + std::string(name) + "'";
    const bool flag = name == "uncovers" || name == "spring" || name == "lowers";
    // Fails in both mismatched cases: a flag that has a value, and any other setting without one.
    if (flag != value.empty())
        return fail(number, flag ? quoted + " takes no value" : quoted + " needs a value");
    if (flag) {
        (name == "spring" ? prop.spring : name == "lowers" ? prop.lowers : prop.uncovers) = true;
        return true;
    }
    if (name == "facing") {
        const auto move = parseMove(value);
        if (!move) return fail(number, "facing must be up, down, left or right");
        prop.facing = *move;
        return true;
    }
    if (name == "opens" || name == "douses" || name == "toggles") {
        // Only the form is checked here. The prop that the letter names may be defined on a later
        // line, so checkProps looks it up at the end of the level.
        if (value.size() != 1 || !isPropLetter(value[0]))
            return fail(number, quoted + " needs the letter of a prop");
        (name == "opens" ? prop.opens : name == "douses" ? prop.douses : prop.toggles) = value[0];
        return true;
    }
    if (name == "from" || name == "to") {
        const auto z = parseNumber(value);
        if (!z || *z < -kTableHalfSize || *z > kTableHalfSize)
            return fail(number, quoted + " must be a column from -5 to 5");
        (name == "from" ? prop.from : prop.to) = *z;
        return true;
    }
    // What is left are the numeric settings open, closed, every, for and speed, which share one
    // rule and one message.
    const auto seconds = parsePositive(value);
    if (!seconds)
        return fail(number,
                    quoted + " must be a positive number, not '" + std::string(value) + "'");
    (name == "open"     ? prop.open
     : name == "closed" ? prop.closed
     : name == "every"  ? prop.every
     : name == "for"    ? prop.lasts
                        : prop.speed) = *seconds;
    return true;
}

bool plateIn(const LevelLayout& layout) {
    return std::any_of(layout.props.begin(), layout.props.end(),
                       [](const PropLayout& p) { return p.kind == PropKind::Plate; });
}

// At the end of a level: every letter has its prop and every prop its cells, each button
// drives something that exists, and everything a prop reaches lies on the table.
bool Parser::checkProps() {
    // This can only run once the level is complete: the 'table:' and 'prop:' lines may come in
    // either order, and a button may name a prop defined after it.
    LevelLayout& layout = level_->layout;
    for (const auto& [letter, cells] : level_->letters)
        if (!layout.prop(letter))
            return fail(level_->tableLine,
                        "'" + std::string(1, letter) + "' in the table has no 'prop:' line");
    for (PropLayout& prop : layout.props) {
        const std::string name =
            std::string(kindName(prop.kind).name) + " '" + std::string(1, prop.symbol) + "'";
        const auto found = level_->letters.find(prop.symbol);
        if (found == level_->letters.end())
            return fail(prop.line, name + " stands nowhere: its letter is not on the table");
        // The cells arrive sorted by x, then z. hintTimetable relies on that order when it does a
        // binary search for jam and plates.
        prop.cells = found->second;
        const bool spreads = prop.kind == PropKind::Flame || prop.kind == PropKind::Jam ||
                             prop.kind == PropKind::Water || prop.kind == PropKind::Ball;
        if (!spreads && prop.cells.size() > 1)
            return fail(prop.line,
                        name + " stands on " + std::to_string(prop.cells.size()) +
                            " cells; only flames, jam, water and balls may cover several");
        if (prop.reachesFront()) {
            const GridCell f = prop.front();
            const char* what = prop.kind == PropKind::Mixer     ? "whisk"
                               : prop.kind == PropKind::Toaster ? "slot"
                               : prop.kind == PropKind::Knife   ? "cleaver"
                                                                : "steam";
            if (!layout.hasTable(f))
                return fail(prop.line, "the " + std::string(what) + " of " + name +
                                           " is over a hole or off the table");
            if (f == layout.hero || f == layout.cake || layout.propAt(f))
                return fail(prop.line, "the " + std::string(what) + " of " + name +
                                           " lies on the hero's start, the cake or another prop");
        }
        if (prop.kind == PropKind::Mover) {
            // A mover keeps its x and walks along z, so from and to are columns of its own row.
            const GridCell c = prop.cell();
            if (c.z < prop.from || c.z > prop.to)
                return fail(prop.line, name + " starts outside its path from " +
                                           std::to_string(prop.from) + " to " +
                                           std::to_string(prop.to));
            // Both ends belong to the path: from=-1 to=2 needs table at columns -1, 0, 1 and 2.
            for (int z = prop.from; z <= prop.to; ++z)
                if (!layout.hasTable({c.x, z}))
                    return fail(prop.line,
                                name + " would walk off the table at column " + std::to_string(z));
        }
        if (prop.kind == PropKind::Button) {
            // `spring` is left out on purpose of this list of wires: by itself it drives nothing,
            // so a button with only that setting is refused.
            if (!prop.opens && !prop.douses && !prop.toggles && !prop.uncovers && !prop.lowers)
                return fail(prop.line, name +
                                           " is wired to nothing: give it opens=, douses=, "
                                           "toggles=, uncovers or lowers");
            if (prop.lowers && (layout.coveredCake() || plateIn(layout)))
                return fail(prop.line, name +
                                           " lowers the cake off its stand, which leaves no "
                                           "room for a dome or a plate's throw");
            // Compares addresses, which works because the loop variable is a reference into
            // layout.props. With a copy, the test could never match.
            if (prop.lowers && layout.lowerer() != &prop)
                return fail(prop.line, name + ": only one button may lower the cake");
            // Each row holds the letter wired, the kind it must lead to and the verb for the
            // message. One button may use several of these wires at once.
            for (auto [target, kind, verb] :
                 {std::tuple{prop.opens, PropKind::Door, "opens"},
                  std::tuple{prop.douses, PropKind::Flame, "douses"},
                  std::tuple{prop.toggles, PropKind::Door, "toggles"}}) {
                // A zero letter means that this wire is not used.
                if (!target) continue;
                const PropLayout* t = layout.prop(target);
                if (!t || t->kind != kind)
                    return fail(prop.line, name + " " + verb + " '" + std::string(1, target) +
                                               "', which is not a " +
                                               std::string(kindName(kind).name));
            }
        }
    }
    // Now the other way round: the loop above made sure that wires lead to the right kind of prop,
    // this one that each door and flame has a wire leading to it.
    for (const PropLayout& prop : layout.props) {
        if (prop.kind != PropKind::Door && prop.kind != PropKind::Flame) continue;
        // The pointer to member lets one test serve the opens, douses and toggles wires alike.
        const auto drives = [&](const PropLayout& b, char PropLayout::*wire) {
            return b.*wire == prop.symbol;
        };
        const auto anyButton = [&](char PropLayout::*wire) {
            return std::any_of(layout.props.begin(), layout.props.end(),
                               [&](const PropLayout& b) { return drives(b, wire); });
        };
        const bool toggled = anyButton(&PropLayout::toggles);
        const std::string name =
            std::string(kindName(prop.kind).name) + " '" + std::string(1, prop.symbol) + "'";
        if (!toggled && !anyButton(&PropLayout::opens) && !anyButton(&PropLayout::douses))
            return fail(prop.line, name + " has no button");
        // This holds across buttons too: if one button has toggles=d and another opens=d, door d
        // is refused.
        if (toggled && anyButton(&PropLayout::opens))
            return fail(prop.line,
                        name + " is both toggled and opened: give it one kind of button");
    }
    return true;
}

bool Parser::tableRow(int number, std::string_view row) {
    if (row.size() != static_cast<size_t>(kTableSide))
        return fail(number, "table row has " + std::to_string(row.size()) + " cells, expected " +
                                std::to_string(kTableSide));
    // The first row has x = -5 and, being furthest towards -x, is the top of the screen. Columns
    // are shifted the same way, so the sixth symbol of the sixth row is cell (0, 0).
    const int x = level_->tableRows - kTableHalfSize;
    for (int column = 0; column < kTableSide; ++column)
        if (!place(number, row[column], {x, column - kTableHalfSize})) return false;
    if (++level_->tableRows == kTableSide) return finishTable();
    return true;
}

// One symbol of the table. Rows arrive in order of x and columns in order of z, so the table
// cells come out sorted.
bool Parser::place(int number, char symbol, GridCell cell) {
    LevelLayout& layout = level_->layout;
    switch (symbol) {
        case '.':
            // A hole: returning here skips the push at the end, so the cell never joins the table.
            // Every other accepted symbol breaks out and gets table under it.
            return true;
        case '=':
            break;
        case 'H':
            // Counted and not just flagged, so finishTable can also tell when there was none.
            if (++level_->heroes > 1) return fail(number, levelName() + " has a second hero");
            layout.hero = cell;
            break;
        case 'C':
            if (++level_->cakes > 1) return fail(number, levelName() + " has a second cake");
            layout.cake = cell;
            break;
        case '*':
            if (layout.stars.size() == static_cast<size_t>(kMaxStars))
                return fail(number,
                            levelName() + " has more than " + std::to_string(kMaxStars) + " stars");
            layout.stars.push_back(cell);
            break;
        case 'M':
            layout.mixers.push_back(cell);
            break;
        case 'S':
            layout.spatulas.push_back(cell);
            break;
        default:
            if (isPropLetter(symbol)) {
                // The kind may not be known yet, so an undefined letter is accepted here and
                // caught by checkProps.
                level_->letters[symbol].push_back(cell);
                break;
            }
            return fail(number, "unknown symbol " + describeSymbol(symbol) + " in the table");
    }
    layout.table.push_back(cell);
    return true;
}

// `line` is where the table broke off: the key line that came too early, or the last line of the
// file.
bool Parser::tableCutShort(int line) {
    return fail(line, "the table of " + levelName() + " has " + std::to_string(level_->tableRows) +
                          " rows, expected " + std::to_string(kTableSide));
}

bool Parser::finishTable() {
    readingTable_ = false;
    tableJustEnded_ = true;
    // What is missing belongs to no single row, so these errors point at the 'table:' line.
    const int line = level_->tableLine;
    if (level_->heroes == 0) return fail(line, levelName() + " has no hero");
    if (level_->cakes == 0) return fail(line, levelName() + " has no cake");
    const size_t stars = level_->layout.stars.size();
    if (stars < static_cast<size_t>(kStarsToWin))
        return fail(line, levelName() + " has only " + std::to_string(stars) +
                              (stars == 1 ? " star" : " stars") + ", needs at least " +
                              std::to_string(kStarsToWin));
    return true;
}

bool Parser::finishLevel() {
    // Nothing to close: this is the first level of the file, or the file ended without one.
    if (!level_) return true;
    if (level_->titleLine == 0) return fail(level_->line, levelName() + " has no title");
    if (level_->tableLine == 0) return fail(level_->line, levelName() + " has no table");
    // The parser asks only that a solution is present and readable; it does not play it.
    if (level_->solutionLine == 0) return fail(level_->line, levelName() + " has no solution");
    // Comes last, as it needs the table to have been read.
    if (!checkProps()) return false;
    levelLines_.push_back(level_->line);
    file_.levels.push_back(std::move(level_->layout));
    level_.reset();
    return true;
}

bool Parser::finish(int lastLine) {
    // Must come before finishLevel, which only asks whether a 'table:' line was seen and would let
    // a short table through.
    if (readingTable_) return tableCutShort(lastLine);
    if (!finishLevel()) return false;
    if (file_.levels.empty()) return fail(lastLine, "the file holds no levels");
    return true;
}

// Gives either a file or a message, never both: after an error the levels already read are
// dropped.
LevelFileResult Parser::result() && {
    if (!error_.empty()) return {{}, std::move(error_)};
    return {std::move(file_), {}};
}

}  // namespace

// --- parseLevelFile -----------------------------------------------------------------------

LevelFileResult parseLevelFile(std::string_view text, std::string_view fileName) {
    Parser parser(fileName);
    int number = 0;
    bool ok = true;
    while (ok && !text.empty()) {
        const auto end = text.find('\n');
        // The number goes up before the call, so the first line is 1. Without a further \n, end is
        // npos and substr takes the rest of the text.
        ok = parser.line(++number, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (ok) parser.finish(std::max(number, 1));
    return std::move(parser).result();
}

}  // namespace quibbo
