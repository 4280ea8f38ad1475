// Simulated frames per second of a level being played: the real level scenes as the game
// builds them (physics, interface, tweens, particles, props, silent audio), a known solution
// fed as swipes to the input system by the replay rule, frames of exactly 1/60 s. Each round
// loads the level, plays it to the win panel and counts only the frames of play. Measured for
// level 5 and for the busiest level (the one with the most props), in the same run.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <optional>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/level/level_numbers.h"
#include "game/level/quibbo.h"
#include "game/scenes/scenes.h"
#include "game/scenes/solution_replay.h"
#include "game/scenes/start_level.h"

namespace {

constexpr int kBaselineLevel = 5;
constexpr int kLevels = 50;
constexpr double kFrame = 1.0 / 60.0;
constexpr double kWinPanelWait = 1.1;  // the win panel follows the cake by a second

struct Bench {
    qb::Engine engine;
    qb::Input& input = engine.addSystem(std::make_unique<qb::Input>());
    long frames = 0;  // frames of play, the ones timed
    int loads = 0;    // scenes loaded so far

    Bench() {
        qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
        quibbo::registerScenes(engine);
        engine.loadFirstScene(quibbo::kFirstScene);
        engine.addSceneLoadedListener([this](qb::Scene&) { ++loads; });
    }

    void step() { engine.frame(float(kFrame)); }
    // A frame of play: out of line, so that a profile can count these frames alone.
    [[gnu::noinline]] void playFrame() {
        engine.frame(float(kFrame));
        ++frames;
    }
    // The level, loaded afresh, up to its first frame.
    bool load(int level) {
        const int before = loads;
        quibbo::startLevel(engine, level);
        for (int i = 0; i < 600 && loads == before; ++i) step();
        step();
        return loads > before && engine.findWithTag("Player");
    }
    // Plays the solution and the win screen's second; false when the level was not won.
    bool playRound(const quibbo::LevelLayout& level) {
        quibbo::replaySolution(engine, level.steps, kFrame, [this] { playFrame(); });
        for (double t = 0; t < kWinPanelWait; t += kFrame) playFrame();
        return engine.find("WinPanel") != nullptr;
    }
};

std::optional<quibbo::LevelLayout> layoutOf(int n) {
    const quibbo::LevelFileResult file = quibbo::loadLevelFile(
        quibbo::levelFilePath(quibbo::contentDataDir(), quibbo::levelSceneName(n)));
    const quibbo::LevelLayout* level = file.ok() ? file.file.find(n) : nullptr;
    if (!level) return std::nullopt;
    return *level;
}

// Frames per second over `rounds` plays of the level, or a negative number on a failure.
double measure(const quibbo::LevelLayout& level, int rounds) {
    Bench bench;
    std::chrono::duration<double> played{0};
    for (int r = 0; r < rounds; ++r) {
        if (!bench.load(level.number)) {
            std::fprintf(stderr, "level_replay_bench: level %d did not load\n", level.number);
            return -1.0;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool won = bench.playRound(level);
        played += std::chrono::steady_clock::now() - start;
        if (!won) {
            std::fprintf(stderr, "level_replay_bench: round %d did not win level %d\n", r + 1,
                         level.number);
            return -1.0;
        }
    }
    const double fps = bench.frames / played.count();
    std::printf(
        "level %d \"%s\" (%zu props) replay: %d rounds, %ld frames of play in %.3f s: "
        "%.0f frames/s\n",
        level.number, level.title.c_str(), level.props.size(), rounds, bench.frames, played.count(),
        fps);
    return fps;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    qb::log::setStderrLevel(qb::LogLevel::Warning);
    // One level alone, for a profile of its frames.
    if (argc > 2) {
        const int n = std::atoi(argv[2]);
        const std::optional<quibbo::LevelLayout> level = layoutOf(n);
        if (!level) {
            std::fprintf(stderr, "level_replay_bench: there is no level %s\n", argv[2]);
            return 1;
        }
        return measure(*level, rounds) < 0 ? 1 : 0;
    }
    std::optional<quibbo::LevelLayout> baseline = layoutOf(kBaselineLevel), busiest;
    for (int n = 1; n <= kLevels; ++n)
        if (auto level = layoutOf(n);
            level && (!busiest || level->props.size() > busiest->props.size()))
            busiest = std::move(level);
    if (!baseline || !busiest) {
        std::fprintf(stderr, "level_replay_bench: the level files are not available\n");
        return 1;
    }
    return measure(*baseline, rounds) < 0 || measure(*busiest, rounds) < 0 ? 1 : 0;
}
