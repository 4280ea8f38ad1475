// level_workload [FRAMES] [--bare [--compound]] [--grid G] [--triggers T]
// Prints: RESULT frames=N entries=E loop_usec=T
#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "level_layout.h"
#include "level_runs.h"

namespace {

// A whole number in [1, most], or 0 when the text is not one.
int count(const char* text, long most) {
    char* end = nullptr;
    const long n = std::strtol(text, &end, 10);
    // The end pointer rejects trailing text such as "12x"; empty text gives n = 0, and a number
    // too big for long comes back as LONG_MAX, above the limit.
    return *end == '\0' && n > 0 && n <= most ? static_cast<int>(n) : 0;
}

}  // namespace

int main(int argc, char** argv) {
    int frames = level::kDefaultFrames;
    bool bare = false;
    level::Table table = level::Table::Tiles;
    level::Size size;
    for (int i = 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        // Starts at 1 so that the options without a number pass the check for 0 below.
        int value = 1;
        if (arg == "--bare") {
            bare = true;
        } else if (arg == "--compound") {
            table = level::Table::Compound;
        } else if (arg == "--grid" && i + 1 < argc) {
            size.grid = value = count(argv[++i], 1000);
        } else if (arg == "--triggers" && i + 1 < argc) {
            size.triggers = value = count(argv[++i], 1'000'000);
        } else {
            // A misspelt option, or --grid as the last argument with no number after it, also
            // lands here, reads as 0 and gets the usage line.
            frames = value = count(argv[i], 100'000'000);
        }
        if (value == 0) {
            std::fprintf(stderr,
                         "usage: %s [FRAMES] [--bare [--compound]] [--grid G] [--triggers T]  "
                         "(positive counts)\n",
                         argv[0]);
            return 2;
        }
    }
    // The last trigger sits on tile 4 × (T - 1), which must exist. On the default 121 tiles, 31
    // triggers end on tile 120 and fit; 32 would need tile 124.
    if (4 * (size.triggers - 1) >= size.tiles()) {
        std::fprintf(stderr, "%s: %d triggers need more than %d tiles (one on every fourth)\n",
                     argv[0], size.triggers, size.tiles());
        return 2;
    }
    // Checked after the loop, so --compound may come before --bare.
    if (table == level::Table::Compound && !bare) {
        std::fprintf(stderr, "%s: --compound is a way to run bare Bullet (--bare)\n", argv[0]);
        return 2;
    }
    const level::RunResult r =
        bare ? level::runOnBullet(size, frames, table) : level::runOnEngine(size, frames);
    std::printf("RESULT frames=%d entries=%d loop_usec=%lld\n", frames, r.entries,
                static_cast<long long>(r.loopMicros));
    return 0;
}
