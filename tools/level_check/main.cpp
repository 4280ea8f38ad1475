// level_check [--table | --jitter SECONDS [--seeds N] | --png DIR | --json] [--waits] [--level N]
// [--jobs N] [FILE...]: see tools/CMakeLists.txt. One line per level:
//   Levels11-20.level level 14 "Title": won, 3 stars, 11 moves, 9.8 s; timed props: no grid
//   shortest; route 11 moves, 1 hazards (1 timed), bot 160/1000; hand: jitter 20/20, waits 2/2;
//   tightest move 4 (up) -0.35/+0.52 s; narrowest window 0.87 s (move 4)
// With --table, the difficulty table of the levels README instead. With --jitter, each level's
// solution is replayed N times (20 unless --seeds says), seeds 1 to N, every move shifted at
// random by up to +-SECONDS (jitter.h), and the share of three-star wins is printed:
//   Levels11-20.level level 14 "Title" (timed props): +-0.10 s, 3-star wins 17/20 (85%)
// With --png DIR, a picture of each level (level_picture.h) in DIR/level-NN.png instead; with
// --json, the lines' facts as one JSON array of objects, one per level, on standard output.
// The levels are checked in child processes, --jobs at once (4 unless it says); --level N checks
// only level N; --waits adds a line per wait token: how much shorter and longer it may be and the
// middle of that room:
//   level 14, step 4: wait:2.9, room -0.30/+0.80 s, middle 3.15 s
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
#include "in_children.h"
#include "jitter.h"
#include "level_picture.h"
#include "nlohmann/json.hpp"
#include "png_file.h"
#include "tolerance.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;
// 1.2 s comes to about 72 frames of kFrame, which leaves room for that second.
constexpr double kWinPanelWait = 1.2;  // the win panel follows the cake by a second

// A default Replay stands for a level that never got going: not won, no stars and an empty `end`,
// so its line says NOT WON with no place given.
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

// Returns the phrase for the report line. Levels with timed props are turned away before the
// search, so only a level without them can answer "the grid finds no win".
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

std::string jitterLine(const std::filesystem::path& path, const quibbo::LevelFile& file,
                       const quibbo::LevelLayout& level, double seconds, int seeds) {
    const quibbo::ReplaySchedule schedule = quibbo::replaySchedule(level.steps, kFrame);
    int wins = 0;
    for (int seed = 1; seed <= seeds; ++seed) {
        qb::Random random(static_cast<std::uint64_t>(seed));
        const auto shifted = quibbo::tools::jittered(schedule, seconds, kFrame, random);
        if (wonWithThreeStars(replay(file, level, shifted))) ++wins;
    }
    char line[512];
    std::snprintf(line, sizeof line, "%s level %d \"%s\"%s: +-%.2f s, 3-star wins %d/%d (%d%%)\n",
                  path.filename().string().c_str(), level.number, level.title.c_str(),
                  level.hasTimedProps() ? " (timed props)" : "", seconds, wins, seeds,
                  (100 * wins + seeds / 2) / seeds);
    return line;
}

std::string format(const char* pattern, auto... values) {
    char text[1024];
    std::snprintf(text, sizeof text, pattern, values...);
    return text;
}

std::string windowText(const quibbo::tools::Tolerance& t) {
    return t.narrowest ? format("%.2f s", t.narrowest->window()) : "-";
}

std::string slackText(const quibbo::tools::Tolerance& t) {
    return t.tightest ? format("-%.2f/+%.2f s", t.tightest->early, t.tightest->late) : "-";
}

// The hand's line: the tolerance runs, then the tightest move and the narrowest window.
std::string handText(const quibbo::LevelLayout& level, const quibbo::tools::Tolerance& t) {
    std::string text = format("hand: jitter %d/%d, waits %d/%d", t.jitterWins, t.jitterRuns,
                              t.waitWins, t.waitRuns);
    if (!t.holds()) text += " (DOES NOT HOLD)";
    if (t.tightest) {
        const std::size_t k = t.tightest->move;
        text += format("; tightest move %zu (%s) %s; narrowest window %s (move %zu)", k + 1,
                       std::string(quibbo::moveName(level.solution[k])).c_str(),
                       slackText(t).c_str(), windowText(t).c_str(), t.narrowest->move + 1);
    }
    return text;
}

// The whole check of one level: its replay, the hand's tolerance and its difficulty.
// Each wait's room, a line each.
std::string waitsText(const quibbo::LevelLayout& level,
                      const std::vector<quibbo::tools::WaitRoom>& rooms) {
    std::string text;
    for (const quibbo::tools::WaitRoom& w : rooms)
        text += format("  level %d, step %zu: wait:%g, room -%.2f/+%.2f s, middle %.2f s\n",
                       level.number, w.step + 1, w.seconds, w.shorter, w.longer, w.middle());
    return text;
}

quibbo::tools::ChildResult check(const std::filesystem::path& path, const quibbo::LevelFile& file,
                                 const quibbo::LevelLayout& level, bool table, bool waits,
                                 bool json) {
    const quibbo::tools::Difficulty d = quibbo::tools::measureDifficulty(level);
    const Replay r = replay(file, level, quibbo::replaySchedule(level.steps, kFrame));
    const auto wins = [&](const quibbo::ReplaySchedule& s) {
        return wonWithThreeStars(replay(file, level, s));
    };
    const quibbo::tools::Tolerance t = quibbo::tools::measureTolerance(level, wins, kFrame);
    const bool good = wonWithThreeStars(r) && t.holds();
    const std::string rooms =
        waits ? waitsText(level, quibbo::tools::waitRooms(level, wins, kFrame)) : "";
    if (json) {
        const auto best =
            level.hasTimedProps() ? std::nullopt : quibbo::shortestThreeStarWin(level);
        const nlohmann::json facts = {
            {"file", path.filename().string()},
            {"scene", file.scene},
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
            {"botPlayers", quibbo::tools::kBotPlayers},
            {"holdsInAHand", t.holds()}};
        return {facts.dump(), good};
    }
    if (table)
        return {format("| %d | %s | %s | %d | %d | %s | %s |\n", level.number, level.title.c_str(),
                       routeLength(d).c_str(), d.hazardsOnRoute, d.timedOnRoute,
                       windowText(t).c_str(), slackText(t).c_str()),
                good};
    return {format("%s level %d \"%s\": %s%s, %d stars, %zu moves, %.1f s; %s; route %s moves, "
                   "%d hazards (%d timed), bot %d/%d; %s\n",
                   path.filename().string().c_str(), level.number, level.title.c_str(),
                   r.won ? "won" : "NOT WON", r.end.c_str(), r.stars, level.solution.size(),
                   quibbo::replaySeconds(level.steps), shortest(level).c_str(),
                   routeLength(d).c_str(), d.hazardsOnRoute, d.timedOnRoute, d.botWins,
                   quibbo::tools::kBotPlayers, handText(level, t).c_str()) +
                rooms,
            good};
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
    std::printf(
        "| level | title | shortest route | hazards on it | timed | narrowest window | slack |\n");
    std::printf("|---:|---|---:|---:|---:|---:|---:|\n");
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
    int jobs = 4;
    bool waits = false;
    std::optional<int> only;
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
        } else if (arg == "--waits") {
            waits = true;
        } else if (arg == "--level") {
            const auto n = numberAfter(i, argc, argv, "--level", 1, 50);
            if (!n) return 2;
            only = static_cast<int>(*n);
        } else if (arg == "--jobs") {
            const auto n = numberAfter(i, argc, argv, "--jobs", 1, 64);
            if (!n) return 2;
            jobs = static_cast<int>(*n);
        } else {
            paths.emplace_back(arg);
        }
    }
    if (paths.empty())
        for (int first = 1; first <= 41; first += 10)
            paths.push_back(
                quibbo::levelFilePath(quibbo::contentDataDir(), quibbo::levelSceneName(first)));

    struct Job {
        std::filesystem::path path;
        const quibbo::LevelFile* file;
        const quibbo::LevelLayout* level;
    };
    std::vector<quibbo::LevelFile> files;
    files.reserve(paths.size());
    std::vector<Job> jobList;
    bool allGood = true;
    for (const auto& path : paths) {
        quibbo::LevelFileResult result = quibbo::loadLevelFile(path);
        if (!result.ok()) {
            std::printf("%s\n", result.error.c_str());
            allGood = false;
            continue;
        }
        files.push_back(std::move(result.file));
        for (const quibbo::LevelLayout& level : files.back().levels)
            if (!only || level.number == *only) jobList.push_back({path, &files.back(), &level});
    }
    if (pictures) {
        for (const Job& job : jobList) allGood = writePicture(*pictures, *job.level) && allGood;
        return allGood ? 0 : 1;
    }
    if (table) printTableHead();
    const auto results = quibbo::tools::runInChildren(
        static_cast<int>(jobList.size()), jobs, [&](int i) -> quibbo::tools::ChildResult {
            const Job& job = jobList[size_t(i)];
            if (jitter) return {jitterLine(job.path, *job.file, *job.level, *jitter, seeds), true};
            return check(job.path, *job.file, *job.level, table, waits, json);
        });
    for (const auto& r : results) {
        if (json)
            report.push_back(nlohmann::json::parse(r.text, nullptr, false));
        else
            std::fputs(r.text.c_str(), stdout);
        allGood = allGood && r.ok;
    }
    if (json) std::printf("%s\n", report.dump(2).c_str());
    return allGood ? 0 : 1;
}
