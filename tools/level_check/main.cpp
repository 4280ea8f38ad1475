// level_check [--table | --jitter SECONDS [--seeds N] | --png DIR | --json] [FILE...]: see
// tools/CMakeLists.txt. One line per level:
//   Levels11-20.level level 12 "Title": won, 3 stars, 14 moves, 9.8 s; shortest 12 moves;
//   route 12 moves, 2 hazards (1 timed), bot 153/1000
// With --table, the difficulty table of the levels README instead. With --jitter, each level's
// solution is replayed N times (20 unless --seeds says), seeds 1 to N, every move shifted at
// random by up to +-SECONDS (jitter.h), and the share of three-star wins is printed:
//   Levels11-20.level level 14 "Title" (timed props): +-0.10 s, 3-star wins 17/20 (85%)
// With --png DIR, a picture of each level (level_picture.h) in DIR/level-NN.png instead; with
// --json, the lines' facts as one JSON array of objects, one per level, on standard output.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "difficulty.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/prefs/prefs_system.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/content/level_simulator.h"
#include "game/level/game_manager.h"
#include "game/level/level_numbers.h"
#include "game/progress/saved_state.h"
#include "game/scenes/level_scene.h"
#include "game/scenes/scenes.h"
#include "game/scenes/solution_replay.h"
#include "game/scenes/start_level.h"
#include "jitter.h"
#include "level_picture.h"
#include "nlohmann/json.hpp"
#include "png_file.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr double kWinPanelWait = 1.2;  // the win panel follows the cake by a second

struct Replay {
    bool won = false;
    int stars = 0;
    std::string end;  // for a level not won: how it ended and where the hero was
};

// One level in a fresh engine, so that no level's saved stars or state leak into the next.
Replay replay(const quibbo::LevelFile& file, const quibbo::LevelLayout& level,
              const quibbo::ReplaySchedule& schedule) {
    qb::Engine engine;
    engine.addSystem(std::make_unique<qb::Input>());
    qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
    quibbo::registerScenes(engine);
    quibbo::registerLevelScene(engine, file);
    engine.loadFirstScene(quibbo::kFirstScene);
    int loads = 0;
    bool died = false;
    const int sink = qb::log::attachSink([&](qb::LogLevel, const std::string& line) {
        if (line == "Player Died") died = true;
    });
    engine.addSceneLoadedListener([&](qb::Scene&) { ++loads; });
    quibbo::startLevel(engine, level.number);
    for (int i = 0; i < 600 && loads == 0; ++i) engine.frame(float(kFrame));
    if (loads == 0 || engine.activeSceneName() != file.scene) return {};
    engine.frame(float(kFrame));  // its first frame
    quibbo::playSchedule(engine, schedule, [&] { engine.frame(float(kFrame)); });
    for (double t = 0; t < kWinPanelWait; t += kFrame) engine.frame(float(kFrame));
    qb::log::detachSink(sink);
    Replay r{engine.find("WinPanel") != nullptr,
             qb::prefs().getInt(quibbo::keys::levelCollectedStars(level.number)),
             {}};
    if (!r.won) {
        r.end = died ? " (the hero died" : " (the hero stopped";
        if (const qb::GameObject* hero = engine.findWithTag("Player")) {
            const glm::vec3 p = hero->transform().position();
            char at[64];
            std::snprintf(at, sizeof at, " at x %.1f, z %.1f", p.x, p.z);
            r.end += at;
        }
        r.end += ")";
    }
    return r;
}

std::string shortest(const quibbo::LevelLayout& level) {
    if (level.hasTimedProps()) return "timed props: no grid shortest";
    const auto best = quibbo::shortestThreeStarWin(level);
    return best ? "shortest " + std::to_string(best->size()) + " moves" : "the grid finds no win";
}

std::string routeLength(const quibbo::tools::Difficulty& d) {
    return d.shortestRoute ? std::to_string(*d.shortestRoute) : "none";
}

bool wonWithThreeStars(const Replay& r) {
    return r.won && r.stars == quibbo::kMaxStars;
}

void printJitter(const std::filesystem::path& path, const quibbo::LevelFile& file,
                 const quibbo::LevelLayout& level, double seconds, int seeds) {
    const quibbo::ReplaySchedule schedule = quibbo::replaySchedule(level.steps, kFrame);
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        qb::Random random(static_cast<std::uint64_t>(seed));
        const auto shifted = quibbo::tools::jittered(schedule, seconds, kFrame, random);
        if (wonWithThreeStars(replay(file, level, shifted))) ++wins;
    }
    std::printf("%s level %d \"%s\"%s: +-%.2f s, 3-star wins %d/%d (%d%%)\n",
                path.filename().string().c_str(), level.number, level.title.c_str(),
                level.hasTimedProps() ? " (timed props)" : "", seconds, wins, seeds,
                (100 * wins + seeds / 2) / seeds);
}

// A number for `option` within [low, high], or nothing (and a line saying why).
std::optional<double> numberAfter(int& i, int argc, char** argv, const char* option, double low,
                                  double high) {
    char* end = nullptr;
    const double value = i + 1 < argc ? std::strtod(argv[i + 1], &end) : 0.0;
    if (i + 1 >= argc || end == argv[i + 1] || *end != '\0' || value < low || value > high) {
        std::fprintf(stderr, "level_check: %s needs a number from %g to %g\n", option, low, high);
        return std::nullopt;
    }
    ++i;
    return value;
}

// DIR/level-NN.png; false, with a line, when it cannot be written.
bool writePicture(const std::filesystem::path& folder, const quibbo::LevelLayout& level) {
    char name[32];
    std::snprintf(name, sizeof name, "level-%02d.png", level.number);
    const quibbo::tools::LevelPicture picture = quibbo::tools::drawLevel(level);
    const std::string failure =
        quibbo::preview::writePng(folder / name, picture.width, picture.height, picture.rgba);
    if (!failure.empty()) {
        std::fprintf(stderr, "level_check: cannot write %s: %s\n", (folder / name).c_str(),
                     failure.c_str());
        return false;
    }
    std::printf("wrote %s\n", (folder / name).c_str());
    return true;
}

void printTableHead() {
    std::printf("| level | title | shortest route | hazards on it | timed | bot 3-star wins |\n");
    std::printf("|---:|---|---:|---:|---:|---:|\n");
}

}  // namespace

int main(int argc, char** argv) {
    qb::log::setStderrLevel(qb::LogLevel::Error);
    std::vector<std::filesystem::path> paths;
    bool table = false;
    std::optional<double> jitter;
    int seeds = 20;
    std::optional<std::filesystem::path> pictures;
    bool json = false;
    nlohmann::json report = nlohmann::json::array();
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--table") {
            table = true;
        } else if (arg == "--json") {
            json = true;
        } else if (arg == "--png") {
            if (i + 1 >= argc) {
                std::fprintf(stderr, "level_check: --png needs a folder\n");
                return 2;
            }
            pictures = argv[++i];
            std::error_code error;
            std::filesystem::create_directories(*pictures, error);
            if (error) {
                std::fprintf(stderr, "level_check: cannot make %s: %s\n", pictures->c_str(),
                             error.message().c_str());
                return 1;
            }
        } else if (arg == "--jitter") {
            jitter = numberAfter(i, argc, argv, "--jitter", 0.0, 1.0);
            if (!jitter) return 2;
        } else if (arg == "--seeds") {
            const auto n = numberAfter(i, argc, argv, "--seeds", 1, 10000);
            if (!n) return 2;
            if (*n != std::floor(*n)) {
                std::fprintf(stderr, "level_check: --seeds needs a whole number\n");
                return 2;
            }
            seeds = static_cast<int>(*n);
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.empty())
        for (int first = 1; first <= 41; first += 10)
            paths.push_back(
                quibbo::levelFilePath(quibbo::contentDataDir(), quibbo::levelSceneName(first)));

    bool allGood = true;
    if (table) printTableHead();
    for (const auto& path : paths) {
        const quibbo::LevelFileResult result = quibbo::loadLevelFile(path);
        if (!result.ok()) {
            std::printf("%s\n", result.error.c_str());
            allGood = false;
            continue;
        }
        for (const quibbo::LevelLayout& level : result.file.levels) {
            if (pictures) {
                allGood = writePicture(*pictures, level) && allGood;
                continue;
            }
            if (jitter) {
                printJitter(path, result.file, level, *jitter, seeds);
                continue;
            }
            const quibbo::tools::Difficulty d = quibbo::tools::measureDifficulty(level);
            if (table) {
                std::printf("| %d | %s | %s | %d | %d | %d |\n", level.number, level.title.c_str(),
                            routeLength(d).c_str(), d.hazardsOnRoute, d.timedOnRoute, d.botWins);
                continue;
            }
            const Replay r =
                replay(result.file, level, quibbo::replaySchedule(level.steps, kFrame));
            const bool good = wonWithThreeStars(r);
            allGood = allGood && good;
            if (json) {
                const auto best =
                    level.hasTimedProps() ? std::nullopt : quibbo::shortestThreeStarWin(level);
                report.push_back(
                    {{"file", path.filename().string()},
                     {"scene", result.file.scene},
                     {"level", level.number},
                     {"title", level.title},
                     {"won", r.won},
                     {"stars", r.stars},
                     {"moves", level.solution.size()},
                     {"seconds", quibbo::replaySeconds(level.steps)},
                     {"timedProps", level.hasTimedProps()},
                     {"shortest", best ? nlohmann::json(best->size()) : nullptr},
                     {"route", d.shortestRoute ? nlohmann::json(*d.shortestRoute) : nullptr},
                     {"hazardsOnRoute", d.hazardsOnRoute},
                     {"timedOnRoute", d.timedOnRoute},
                     {"botWins", d.botWins},
                     {"botPlayers", quibbo::tools::kBotPlayers}});
                continue;
            }
            std::printf(
                "%s level %d \"%s\": %s%s, %d stars, %zu moves, %.1f s; %s; route %s moves, "
                "%d hazards (%d timed), bot %d/%d\n",
                path.filename().string().c_str(), level.number, level.title.c_str(),
                r.won ? "won" : "NOT WON", r.end.c_str(), r.stars, level.solution.size(),
                quibbo::replaySeconds(level.steps), shortest(level).c_str(), routeLength(d).c_str(),
                d.hazardsOnRoute, d.timedOnRoute, d.botWins, quibbo::tools::kBotPlayers);
        }
    }
    if (json) std::printf("%s\n", report.dump(2).c_str());
    return allGood ? 0 : 1;
}
