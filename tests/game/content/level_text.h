#pragma once
// Builds small level files for tests: one level in scene Levels1-10 from 11 table rows.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "game/content/level_file_parser.h"

namespace quibbo::test {

// Hero at (1, 0), stars at (0, 0) and (-1, 0), cake at (-2, 0): "up up up" wins with two.
inline constexpr std::string_view kSmallTable =
    "...........\n"
    "...........\n"
    "...........\n"
    "....=C=....\n"
    "....=*=....\n"
    "....=*=....\n"
    "....=H=....\n"
    "...........\n"
    "...........\n"
    "...........\n"
    "...........\n";

inline std::string levelText(std::string_view rows = kSmallTable,
                             std::string_view solution = "up up up", int number = 1) {
    return "level: " + std::to_string(number) + "\ntitle: Test\ntable:\n" + std::string(rows) +
           "solution: " + std::string(solution) + "\n";
}

inline std::string fileText(std::string_view levels) {
    return "scene: Levels1-10\n" + std::string(levels);
}

// The level of a file that must parse.
inline LevelLayout parseOne(std::string_view rows, std::string_view solution = "up") {
    const LevelFileResult result = parseLevelFile(fileText(levelText(rows, solution)), "t.level");
    EXPECT_TRUE(result.ok()) << result.error;
    return result.ok() ? result.file.levels.front() : LevelLayout{};
}

}  // namespace quibbo::test
