// Sections: text helpers; scene names; the parser (lines, keys, table rows, level checks);
// parseLevelFile.
#include "game/content/level_file_parser.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdio>
#include <optional>

namespace quibbo {
namespace {

// --- Text helpers -------------------------------------------------------------------------

std::string_view trim(std::string_view text) {
    constexpr std::string_view kSpace = " \t\r\f\v";
    const auto first = text.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(kSpace) - first + 1);
}

std::string_view withoutComment(std::string_view text) {
    return text.substr(0, text.find('#'));
}

std::optional<int> parseNumber(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

// A symbol as an error message shows it; bytes that would not print are given in hex.
std::string describeSymbol(char symbol) {
    const auto byte = static_cast<unsigned char>(symbol);
    if (byte > 0x20 && byte < 0x7f) return std::string("'") + symbol + "'";
    std::array<char, 16> hex{};
    std::snprintf(hex.data(), hex.size(), "(byte 0x%02x)", byte);
    return hex.data();
}

// --- Scene names --------------------------------------------------------------------------

constexpr int kLastSceneFirstLevel = 41;

std::string sceneName(int firstLevel) {
    return "Levels" + std::to_string(firstLevel) + "-" +
           std::to_string(firstLevel + kMaxLevelsPerFile - 1);
}

// The first level of a level scene's name, or nothing for another name.
std::optional<int> sceneFirstLevel(std::string_view name) {
    for (int first = 1; first <= kLastSceneFirstLevel; first += kMaxLevelsPerFile)
        if (name == sceneName(first)) return first;
    return std::nullopt;
}

// --- The parser ---------------------------------------------------------------------------

// Reads a file line by line; the first error stops it.
class Parser {
  public:
    explicit Parser(std::string_view fileName) : fileName_(fileName) {}

    bool line(int number, std::string_view raw);
    bool finish(int lastLine);
    LevelFileResult result() &&;

  private:
    // The level being read, with the lines of its parts for error messages (0: not seen).
    struct PendingLevel {
        LevelLayout layout;
        int line = 0;
        int titleLine = 0;
        int tableLine = 0;
        int solutionLine = 0;
        int tableRows = 0;
        int heroes = 0;
        int cakes = 0;
    };

    bool fail(int line, const std::string& message);
    std::string levelName() const { return "level " + std::to_string(level_->layout.number); }

    bool keyLine(int number, std::string_view key, std::string_view value);
    bool sceneLine(int number, std::string_view value);
    bool levelLine(int number, std::string_view value);
    bool solutionLine(int number, std::string_view value);
    bool tableRow(int number, std::string_view row);
    bool place(int number, char symbol, GridCell cell);
    bool tableCutShort(int line);
    bool finishTable();
    bool finishLevel();

    std::string_view fileName_;
    std::string error_;
    LevelFile file_;
    std::vector<int> levelLines_;  // the line of each finished level, for duplicate numbers
    int sceneFirst_ = 0;           // first level of the named scene; 0 before the scene line
    std::optional<PendingLevel> level_;
    bool readingTable_ = false;
    bool tableJustEnded_ = false;
};

bool Parser::fail(int line, const std::string& message) {
    error_ = std::string(fileName_) + ":" + std::to_string(line) + ": " + message;
    return false;
}

bool Parser::line(int number, std::string_view raw) {
    const std::string_view text = trim(withoutComment(raw));
    if (text.empty()) return true;
    const auto colon = text.find(':');
    if (readingTable_) {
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
    return keyLine(number, trim(text.substr(0, colon)), trim(text.substr(colon + 1)));
}

bool Parser::keyLine(int number, std::string_view key, std::string_view value) {
    const std::string quoted = "'" + std::string(key) + "'";
    if (key != "scene" && key != "level" && key != "title" && key != "table" && key != "solution")
        return fail(number, "unknown key " + quoted);
    if (key == "table" && !value.empty())
        return fail(number, "'table' takes no value: its rows follow on the next lines");
    if (key != "table" && value.empty()) return fail(number, quoted + " needs a value");
    if (key == "scene") return sceneLine(number, value);
    if (key == "level") return levelLine(number, value);
    if (!level_) return fail(number, quoted + " comes before the first level");

    int& seenOn = key == "title"   ? level_->titleLine
                  : key == "table" ? level_->tableLine
                                   : level_->solutionLine;
    if (seenOn != 0) return fail(number, levelName() + " has a second " + quoted);
    seenOn = number;

    if (key == "table") {
        readingTable_ = true;
        return true;
    }
    if (key == "title") {
        level_->layout.title = value;
        return true;
    }
    return solutionLine(number, value);
}

bool Parser::sceneLine(int number, std::string_view value) {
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
    if (!finishLevel()) return false;
    if (file_.levels.size() >= static_cast<size_t>(kMaxLevelsPerFile))
        return fail(number,
                    "more than " + std::to_string(kMaxLevelsPerFile) + " levels in one file");
    const auto levelNumber = parseNumber(value);
    if (!levelNumber)
        return fail(number, "level number '" + std::string(value) + "' is not a whole number");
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
    level_.emplace();
    level_->layout.number = *levelNumber;
    level_->line = number;
    return true;
}

bool Parser::solutionLine(int number, std::string_view value) {
    constexpr std::string_view kSpace = " \t";
    while (!value.empty()) {
        const auto end = value.find_first_of(kSpace);
        const std::string_view word = value.substr(0, end);
        const auto move = parseMove(word);
        if (!move) return fail(number, "unknown move '" + std::string(word) + "' in the solution");
        level_->layout.solution.push_back(*move);
        value = end == std::string_view::npos ? std::string_view{} : trim(value.substr(end));
    }
    return true;
}

bool Parser::tableRow(int number, std::string_view row) {
    if (row.size() != static_cast<size_t>(kTableSide))
        return fail(number, "table row has " + std::to_string(row.size()) + " cells, expected " +
                                std::to_string(kTableSide));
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
            return true;
        case '=':
            break;
        case 'H':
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
            return fail(number, "unknown symbol " + describeSymbol(symbol) + " in the table");
    }
    layout.table.push_back(cell);
    return true;
}

bool Parser::tableCutShort(int line) {
    return fail(line, "the table of " + levelName() + " has " + std::to_string(level_->tableRows) +
                          " rows, expected " + std::to_string(kTableSide));
}

bool Parser::finishTable() {
    readingTable_ = false;
    tableJustEnded_ = true;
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
    if (!level_) return true;
    if (level_->titleLine == 0) return fail(level_->line, levelName() + " has no title");
    if (level_->tableLine == 0) return fail(level_->line, levelName() + " has no table");
    if (level_->solutionLine == 0) return fail(level_->line, levelName() + " has no solution");
    levelLines_.push_back(level_->line);
    file_.levels.push_back(std::move(level_->layout));
    level_.reset();
    return true;
}

bool Parser::finish(int lastLine) {
    if (readingTable_) return tableCutShort(lastLine);
    if (!finishLevel()) return false;
    if (file_.levels.empty()) return fail(lastLine, "the file holds no levels");
    return true;
}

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
        ok = parser.line(++number, text.substr(0, end));
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
    }
    if (ok) parser.finish(std::max(number, 1));
    return std::move(parser).result();
}

}  // namespace quibbo
