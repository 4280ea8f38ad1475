// level_workload [FRAMES] [--bare]
// Prints: RESULT frames=N entries=E loop_usec=T
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "level_layout.h"
#include "level_runs.h"

int main(int argc, char** argv) {
    int frames = level::kDefaultFrames;
    bool bare = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        if (arg == "--bare") {
            bare = true;
            continue;
        }
        char* end = nullptr;
        const long n = std::strtol(argv[i], &end, 10);
        if (*end != '\0' || n <= 0 || n > 100'000'000) {
            std::fprintf(stderr, "usage: %s [FRAMES] [--bare]  (FRAMES: a positive count)\n",
                         argv[0]);
            return 2;
        }
        frames = static_cast<int>(n);
    }
    const level::RunResult r = bare ? level::runOnBullet(frames) : level::runOnEngine(frames);
    std::printf("RESULT frames=%d entries=%d loop_usec=%lld\n", frames, r.entries,
                static_cast<long long>(r.loopMicros));
    return 0;
}
