// Rendered frame time of a full scene under the GL the machine has: the demo kitchen with
// 150 meshes and the whole interface (HUD and pause panel), 540 × 1110, offscreen.
// Each frame is timed from the start of drawing until the GL has finished it.
//
//   render_bench [--frames N] [--window WxH]
//
// Run it with fewer cores to see the low end: `taskset -c 0,1 render_bench` or
// `LP_NUM_THREADS=2 render_bench` (Mesa's software renderer).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <numeric>
#include <string>
#include <vector>

#include "demo_scene/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/ui_draw_list.h"
#include "engine_setup.h"  // app

int main(int argc, char** argv) {
    int frames = 300;
    qb::platform::WindowOptions options;
    options.offscreen = true;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::string arg = argv[i];
        if (arg == "--frames") {
            frames = std::max(1, std::atoi(argv[i + 1]));
        } else if (arg == "--window") {
            std::sscanf(argv[i + 1], "%dx%d", &options.width, &options.height);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", arg.c_str());
            return 2;
        }
    }
    std::string error;
    auto platform = qb::platform::Platform::open(options, error);
    if (!platform) {
        std::fprintf(stderr, "render_bench: %s\n", error.c_str());
        return 1;
    }
    platform->setSpriteAtlas(qb::demo::demoSpriteAtlas());
    qb::Engine engine;
    auto& input = engine.addSystem(std::make_unique<qb::Input>());
    qb::app::installGameSystems(engine, qb::Prefs::inMemory(), qb::AudioOutput::Silent);
    qb::demo::DemoSceneOptions demo;
    demo.tileColumns = 9;
    demo.tileRows = 15;
    demo.fullInterface = true;
    engine.registerScene("Bench", [&demo](qb::Scene& s) { qb::demo::buildDemoScene(s, demo); });
    engine.loadFirstScene("Bench");

    using Clock = std::chrono::steady_clock;
    std::vector<double> renderMs, frameMs;
    const int warmUp = 30;
    for (int i = 0; i < warmUp + frames; ++i) {
        platform->pumpEvents(engine, input);
        const auto start = Clock::now();
        engine.frame(1.f / 60.f);
        const auto drawing = Clock::now();
        platform->render(engine);
        platform->finishDrawing();
        const auto done = Clock::now();
        platform->present();
        if (i < warmUp) continue;
        renderMs.push_back(std::chrono::duration<double, std::milli>(done - drawing).count());
        frameMs.push_back(std::chrono::duration<double, std::milli>(done - start).count());
    }
    const auto report = [](const char* what, std::vector<double> ms) {
        std::sort(ms.begin(), ms.end());
        const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / double(ms.size());
        std::printf("%-28s median %6.2f ms   p90 %6.2f ms   mean %6.2f ms\n", what,
                    ms[ms.size() / 2], ms[ms.size() * 9 / 10], mean);
    };
    const glm::ivec2 size = platform->drawableSize();
    std::printf("%s\n%d × %d, %zu meshes, %zu interface items, %zu frames\n",
                platform->graphicsDescription().c_str(), size.x, size.y,
                engine.findObjectsOfType<qb::MeshRenderer>().size(),
                qb::buildUiDrawList(engine).size(), renderMs.size());
    report("render + glFinish", renderMs);
    report("engine frame + render", frameMs);
    return 0;
}
