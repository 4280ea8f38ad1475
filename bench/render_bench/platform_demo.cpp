// The platform's demo kitchen in a window: the same loop the game runs.
//
//   platform_demo [--offscreen] [--gles] [--window WxH] [--full]
//                 [--screenshot FILE --screenshot-at S]
//                 [--samples N] [--font FILE] [--quit-after S]
//
// Prints the time from process start to the first rendered frame and, at the end, the peak
// resident memory.
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>

#include <unistd.h>

#include "demo_scene/demo_scene.h"
#include "engine/core/engine.h"
#include "engine/input/input.h"
#include "engine/platform/platform.h"
#include "engine/prefs/prefs.h"
#include "engine_setup.h"  // app

namespace {

// The age of the process in seconds: the machine's uptime less the uptime at which the process
// started.
double secondsSinceProcessStart() {
    // /proc/self/stat field 22: start time in clock ticks after boot.
    std::ifstream stat("/proc/self/stat");
    std::string field;
    // Each read overwrites `field`, so after 22 reads it holds the 22nd. Fields are split at
    // blanks, so the count relies on the program name in field 2 having none.
    for (int i = 0; i < 22 && stat >> field; ++i) {
    }
    std::ifstream uptimeFile("/proc/uptime");
    double uptime = 0.0;
    uptimeFile >> uptime;
    // Ticks divided by ticks per second give seconds after boot. At 100 ticks a second, a start at
    // 50000 and an uptime of 500.25 make an age of 0.25 s.
    return uptime - std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

long peakRssKilobytes() {
    std::ifstream status("/proc/self/status");
    std::string line;
    // VmHWM is the kernel's peak resident size. The offset 6 skips the label; atol then skips the
    // blanks and stops before the unit. Without such a line the result is -1.
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::atol(line.c_str() + 6);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    // Steps back from now by the process's age, which puts its start on the steady clock, so the
    // first frame can be timed against it.
    const auto processStart = std::chrono::steady_clock::now() -
                              std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                                  std::chrono::duration<double>(secondsSinceProcessStart()));
    qb::platform::WindowOptions options;
    qb::demo::DemoSceneOptions demo;
    std::string screenshot;
    // A negative quitAfter means no time limit.
    double screenshotAt = 1.0, quitAfter = -1.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // An option that needs a value but comes last matches no branch and ends up as an unknown
        // argument.
        const bool hasValue = i + 1 < argc;
        if (arg == "--offscreen") {
            options.offscreen = true;
        } else if (arg == "--samples" && hasValue) {
            options.multisamples = std::atoi(argv[++i]);
        } else if (arg == "--font" && hasValue) {
            options.fontPath = argv[++i];
        } else if (arg == "--gles") {
            options.gles = true;
        } else if (arg == "--full") {
            demo.fullInterface = true;
        } else if (arg == "--window" && hasValue) {
            // "800x600" sets the width to 800 and the height to 600; text that does not begin with
            // a number leaves both defaults.
            std::sscanf(argv[++i], "%dx%d", &options.width, &options.height);
        } else if (arg == "--screenshot" && hasValue) {
            screenshot = argv[++i];
        } else if (arg == "--screenshot-at" && hasValue) {
            screenshotAt = std::atof(argv[++i]);
        } else if (arg == "--quit-after" && hasValue) {
            quitAfter = std::atof(argv[++i]);
        } else {
            std::fprintf(stderr, "unknown argument: %s\n", arg.c_str());
            return 2;
        }
    }

    std::string error;
    // Declared before the engine and so destroyed after it, as locals go in reverse order.
    auto platform = qb::platform::Platform::open(options, error);
    if (!platform) {
        std::fprintf(stderr, "platform_demo: %s\n", error.c_str());
        return 1;
    }
    platform->setSpriteAtlas(qb::demo::demoSpriteAtlas());
    qb::Engine engine;
    auto& input = engine.addSystem(std::make_unique<qb::Input>());
    // A window gets the sound device (silent where none opens); the demo plays nothing, but
    // its memory and start-up figures include the device as the game's do.
    qb::app::installGameSystems(
        engine, qb::Prefs::inMemory(),
        options.offscreen ? qb::AudioOutput::Silent : qb::AudioOutput::SoundDevice);
    // The builder holds `demo` by reference, so `demo` has to outlive the engine; being declared
    // earlier in main, it does.
    engine.registerScene("Demo", [&demo](qb::Scene& s) { qb::demo::buildDemoScene(s, demo); });
    engine.loadFirstScene("Demo");
    std::printf("%s\n", platform->graphicsDescription().c_str());

    // The first frame advances by no time; later ones use what waitForNextFrame returned.
    float dt = 0.f;
    bool first = true;
    while (platform->pumpEvents(engine, input)) {
        engine.frame(dt);
        platform->render(engine);
        if (first) {
            // Comes before the clock is read, so that the figure takes in the drawing of the frame
            // too.
            platform->finishDrawing();
            const double ms = std::chrono::duration<double, std::milli>(
                                  std::chrono::steady_clock::now() - processStart)
                                  .count();
            std::printf("first frame %.0f ms after process start\n", ms);
            first = false;
        }
        const double t = engine.time().realtimeSinceStartup;
        // Taken at the first frame on or after the asked time, once it is rendered and before it
        // is presented.
        if (!screenshot.empty() && t >= screenshotAt) {
            const bool saved = platform->saveScreenshot(screenshot);
            std::printf("peak RSS %ld kB\n", peakRssKilobytes());
            // Leaves main at once, so the quit call and the frame total below are skipped. The
            // exit code tells whether the picture was saved.
            return saved ? 0 : 1;
        }
        platform->present();
        // Tested after the screenshot, so equal times still give a picture, while an earlier quit
        // time ends the run without one.
        if (quitAfter >= 0.0 && t >= quitAfter) break;
        dt = platform->waitForNextFrame(engine.time().targetFrameRate);
    }
    // Reached both when pumpEvents ends the loop and when the time limit does.
    engine.applicationQuit();
    std::printf("%lld frames in %.2f s\n", static_cast<long long>(engine.time().frameCount),
                engine.time().realtimeSinceStartup);
    std::printf("peak RSS %ld kB\n", peakRssKilobytes());
    return 0;
}
