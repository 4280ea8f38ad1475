// Simulated frames per second and memory of an endless run: the runner scene as the game
// builds it (physics, interface, tweens, particles, silent audio), on a fixed seed, with its
// obstacles disarmed so the run goes on. Two windows are timed by the layers generated: the
// first hundred and the hundredth hundred; the cost per frame and the memory should not grow.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine_setup.h"  // app
#include "game/level/enemy.h"
#include "game/runner/layer_generator.h"
#include "game/runner_track/generated_path.h"
#include "game/scenes/runner_scene.h"

namespace {

constexpr float kFrame = 1.f / 60.f;

// Resident memory now, in KiB (Linux).
long residentKiB() {
    std::ifstream status("/proc/self/status");
    std::string word;
    while (status >> word)
        if (word == "VmRSS:") {
            long kib = 0;
            status >> kib;
            return kib;
        }
    return 0;
}

struct Window {
    int firstLayer, lastLayer;
    long frames = 0;
    double seconds = 0.0;
    long peakKiB = 0;
};

}  // namespace

int main(int argc, char** argv) {
    const std::uint64_t seed = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 7;
    // "steady": the track keeps its starting speed, neither sped up by the layers nor slowed in
    // jam, so every window runs at the same pace and any difference comes from the run's length
    // alone.
    const bool steady = argc > 2 && std::string(argv[2]) == "steady";
    qb::Engine engine;
    engine.addSystem(std::make_unique<qb::Input>());
    qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
    quibbo::registerRunnerScene(engine);
    engine.random().seed(seed);
    engine.loadFirstScene("EndlessRunner");
    // Templates included: no copy will harm the hero.
    for (const auto& o : engine.activeScene().objects())
        if (auto* enemy = o->getComponent<quibbo::Enemy>()) engine.destroy(*enemy);
    auto* generator = engine.findObjectOfType<quibbo::LayerGenerator>();
    auto* path = engine.findObjectOfType<quibbo::GeneratedPath>();
    const float startSpeed = path ? path->speed : 0.f;
    if (!generator || !path) {
        std::fprintf(stderr, "runner_bench: the runner scene has no LayerGenerator\n");
        return 1;
    }

    // 200-300 fill to the same schedule (15 from layer 45 on) as 900-1,000.
    Window windows[] = {{1, 100}, {200, 300}, {900, 1000}};
    long frames = 0;
    while (generator->LayerNumbers <= windows[2].lastLayer) {
        Window* w = nullptr;
        for (Window& candidate : windows)
            if (generator->LayerNumbers >= candidate.firstLayer &&
                generator->LayerNumbers <= candidate.lastLayer)
                w = &candidate;
        const auto start = std::chrono::steady_clock::now();
        engine.frame(kFrame);
        const auto end = std::chrono::steady_clock::now();
        if (steady) path->speed = startSpeed;
        ++frames;
        if (w) {
            ++w->frames;
            w->seconds += std::chrono::duration<double>(end - start).count();
            if (w->frames % 256 == 1) w->peakKiB = std::max(w->peakKiB, residentKiB());
        }
        if (frames > 10'000'000) {
            std::fprintf(stderr, "runner_bench: no layer %d after %ld frames\n",
                         windows[2].lastLayer, frames);
            return 1;
        }
    }
    std::printf("runner_bench seed %llu%s: %ld frames to layer %d (%.0f s of play)\n",
                static_cast<unsigned long long>(seed), steady ? ", steady speed" : "", frames,
                windows[2].lastLayer, frames * kFrame);
    for (const Window& w : windows)
        std::printf(
            "  layers %4d-%4d: %7ld frames, %7.0f frames/s, %6.1f us/frame, "
            "%5.2f ms/layer, peak %ld KiB\n",
            w.firstLayer, w.lastLayer, w.frames, w.frames / w.seconds, 1e6 * w.seconds / w.frames,
            1e3 * w.seconds / (w.lastLayer - w.firstLayer + 1), w.peakKiB);
    auto perFrame = [](const Window& w) { return w.seconds / w.frames; };
    auto change = [](double late, double early) { return 100.0 * (late / early - 1.0); };
    const Window &first = windows[0], &full = windows[1], &late = windows[2];
    std::printf("  layers 900-1,000 against 1-100: cost per frame %+.1f %%, memory %+.1f %%\n",
                change(perFrame(late), perFrame(first)),
                change(static_cast<double>(late.peakKiB), static_cast<double>(first.peakKiB)));
    std::printf("  layers 900-1,000 against 200-300: cost per frame %+.1f %%, memory %+.1f %%\n",
                change(perFrame(late), perFrame(full)),
                change(static_cast<double>(late.peakKiB), static_cast<double>(full.peakKiB)));
    return 0;
}
