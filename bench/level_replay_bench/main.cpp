// Simulated frames per second of a level being played: the level scene of level 5 as the game
// builds it (physics, interface, tweens, particles, silent audio), its known solution fed as
// swipes to the input system, frames of exactly 1/60 s. Each round loads the level, plays it
// to the win panel and counts only the frames of play.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/ui/ui_system.h"
#include "engine_setup.h"  // app
#include "game/content/level_file_loader.h"
#include "game/level/level_numbers.h"
#include "game/level/quibbo.h"
#include "game/scenes/scenes.h"
#include "game/scenes/start_level.h"

namespace {

constexpr int kLevel = 5;
constexpr float kFrame = 1.f / 60.f;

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

    quibbo::Quibbo* hero() {
        qb::GameObject* o = engine.findWithTag("Player");
        return o ? o->getComponent<quibbo::Quibbo>() : nullptr;
    }
    void step(bool timed) {
        engine.frame(kFrame);
        if (timed) ++frames;
    }
    // The level, loaded afresh (the same scene again after the first round).
    bool load() {
        const int before = loads;
        quibbo::startLevel(engine, kLevel);
        for (int i = 0; i < 600 && loads == before; ++i) step(false);
        for (int i = 0; i < 36; ++i) step(false);  // the manager's second look for the hero
        return loads > before && hero();
    }
    void swipe(quibbo::Move move) {
        const glm::vec2 c = engine.findSystem<qb::UiSystem>()->screenSize() * 0.5f;
        const glm::vec2 d = move == quibbo::Move::Up      ? glm::vec2(0, 80)
                            : move == quibbo::Move::Down  ? glm::vec2(0, -80)
                            : move == quibbo::Move::Right ? glm::vec2(80, 0)
                                                          : glm::vec2(-80, 0);
        input.touchDown(0, c);
        step(true);
        input.touchMove(0, c + d);
        step(true);
        input.touchUp(0, c + d);
        step(true);
        for (int i = 0; i < 120 && hero() && hero()->rolling; ++i) step(true);
        for (int i = 0; i < 3; ++i) step(true);
    }
    // Plays the solution and the win screen's second; false when the level was not won.
    bool playRound(const quibbo::LevelLayout& level) {
        for (quibbo::Move m : level.solution) swipe(m);
        for (int i = 0; i < 66; ++i) step(true);
        return engine.find("WinPanel") != nullptr;
    }
};

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 200;
    qb::log::setStderrLevel(qb::LogLevel::Warning);
    const quibbo::LevelFileResult file = quibbo::loadLevelFile(
        quibbo::levelFilePath(quibbo::contentDataDir(), quibbo::levelSceneName(kLevel)));
    const quibbo::LevelLayout* level = file.ok() ? file.file.find(kLevel) : nullptr;
    if (!level) {
        std::fprintf(stderr, "level_replay_bench: level %d is not available: %s\n", kLevel,
                     file.error.c_str());
        return 1;
    }

    Bench bench;
    std::chrono::duration<double> played{0};
    for (int r = 0; r < rounds; ++r) {
        if (!bench.load()) {
            std::fprintf(stderr, "level_replay_bench: level %d did not load\n", kLevel);
            return 1;
        }
        const auto start = std::chrono::steady_clock::now();
        const bool won = bench.playRound(*level);
        played += std::chrono::steady_clock::now() - start;
        if (!won) {
            std::fprintf(stderr, "level_replay_bench: round %d did not win level %d\n", r + 1,
                         kLevel);
            return 1;
        }
    }
    std::printf("level %d replay: %d rounds, %ld frames of play in %.3f s: %.0f frames/s\n", kLevel,
                rounds, bench.frames, played.count(), bench.frames / played.count());
    return 0;
}
