#pragma once
// The game's command line:
//   quibbo [--headless] [--data-dir DIR] [--settings FILE] [--seed N] [--fixed-dt SECONDS]
//          [--quit-after SECONDS] [--script FILE] [--window WxH] [--fullscreen]
//          [--screenshot FILE.png --screenshot-at SECONDS]
//          [--level N | --scene NAME | --level-file FILE [--level N]]
//   quibbo --list-notifications [--data-dir DIR]
//   quibbo --version | --help
//   quibbo --debug-crash signal|exception [--data-dir DIR]

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace qb::app {

// --fixed-dt's range: shorter frames never add up to a second's play, longer ones skip it.
constexpr float kMinFixedDt = 0.0001f;
constexpr float kMaxFixedDt = 1.f;

struct Options {
    bool headless = false;
    std::optional<std::string> dataDir;
    std::optional<std::string> settingsFile;
    std::optional<std::uint64_t> seed;
    std::optional<float> fixedDt;
    std::optional<double> quitAfter;
    std::optional<std::string> script;
    int windowWidth = 540;
    int windowHeight = 1110;
    bool fullscreen = false;
    bool windowRequested = false;  // --window or --fullscreen given: scripts then play in it
    bool windowSizeGiven = false;  // --window given: the remembered size does not apply
    std::optional<std::string> screenshot;
    double screenshotAt = 1.0;
    std::optional<int> level;          // start in this level, through the level loading
    std::optional<std::string> scene;  // start in this scene instead of the splash
    // Play a level of this level file in the real scene, and again when it changes on disk.
    std::optional<std::string> levelFile;
    bool help = false;
    bool version = false;  // print the version and revision and stop
    bool listNotifications = false;
    // --cheats, taken by debug builds only: the start scene's key A sets the coins to 70.
    bool cheats = false;
    // For checking crash reports: crash on purpose once the game has started, by a fatal
    // signal ("signal") or an uncaught exception ("exception").
    std::optional<std::string>
        debugCrash;  // print the reminder schedule of the data folder and stop
};

struct ParseResult {
    Options options;
    std::string error;  // empty when the arguments were good
};

ParseResult parseCommandLine(const std::vector<std::string>& args);
const char* usage();

}  // namespace qb::app
