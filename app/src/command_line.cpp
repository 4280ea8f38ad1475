/*
 * Turns the argument strings into one Options in a single pass from left to right, then checks the
 * combinations that cannot go together. Each branch either stores its value or sets the error and
 * leaves the loop, so the first bad argument is the one reported. Options filled before the error
 * stay filled, so a caller must look at the error before using them, as run() does. A flag given
 * twice keeps its last value.
 */
#include "command_line.h"

#include <charconv>
#include <cmath>

#include "engine/core/number_text.h"

namespace qb::app {

namespace {
// The whole text has to be the number: "12" is taken, while "12x", " 12", "+12" and an empty text
// are refused. A number too large for T is refused too, not wrapped or clamped. On failure out may
// be left unset, so callers read it only after true.
template <class T>
bool parseNumber(const std::string& text, T& out) {
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    return ec == std::errc() && ptr == end;
}

bool parseSeconds(const std::string& text, double& out) {
    const std::optional<double> seconds = parseDouble(text);
    // The sign test alone would let infinity and NaN through, since neither is below zero. Zero
    // itself is accepted.
    if (!seconds || !std::isfinite(*seconds) || *seconds < 0.0) return false;
    out = *seconds;
    return true;
}

// Read as the float every frame uses: a double that is fine can still round to 0 or infinity.
bool parseFrameSeconds(const std::string& text, float& out) {
    const std::optional<float> seconds = parseFloat(text);
    // Written as a negated range so that NaN, which fails both comparisons, is refused. Both
    // limits are themselves allowed.
    if (!seconds || !(*seconds >= kMinFixedDt && *seconds <= kMaxFixedDt)) return false;
    out = *seconds;
    return true;
}

// Splits at the first 'x': "540x1110" gives 540 and 1110, while "540x1110x2" leaves "1110x2" for
// the height and fails. The sizes can be written even when the answer is false, as with "800x0",
// so a caller must not use them then.
bool parseWindowSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    return parseNumber(text.substr(0, x), width) && parseNumber(text.substr(x + 1), height) &&
           width > 0 && height > 0;
}
}  // namespace

// run() prints this to standard output for --help, and to standard error after a bad argument.
const char* usage() {
    return "usage: quibbo [--headless] [--data-dir DIR] [--settings FILE] [--seed N]\n"
           "              [--fixed-dt SECONDS] [--quit-after SECONDS] [--script FILE]\n"
           "              [--window WxH] [--fullscreen]\n"
           "              [--screenshot FILE.png [--screenshot-at SECONDS]]\n"
           "              [--level N | --scene NAME | --level-file FILE [--level N]]\n"
           "       quibbo --list-notifications [--data-dir DIR]\n"
           "       quibbo --debug-crash signal|exception [--data-dir DIR]   (tests crash "
           "reports)\n"
           "       quibbo --version | --help\n";
}

// The arguments come without the program's name: reading starts at index 0, where a name would be
// refused as an unknown argument.
ParseResult parseCommandLine(const std::vector<std::string>& args) {
    ParseResult result;
    Options& o = result.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        // Takes the next argument as it stands, even one that looks like a flag: "--script
        // --headless" asks for a script named "--headless". Moving i on keeps the loop from
        // reading the value as a flag, and arg still refers to the flag itself, which the messages
        // below rely on.
        const auto value = [&](std::string& out) {
            if (i + 1 >= args.size()) {
                result.error = arg + " needs a value";
                return false;
            }
            out = args[++i];
            return true;
        };
        std::string v;
        if (arg == "--headless") {
            o.headless = true;
        } else if (arg == "--fullscreen") {
            // windowSizeGiven stays false here, so the remembered size can still apply.
            o.fullscreen = o.windowRequested = true;
        } else if (arg == "--help" || arg == "-h") {
            o.help = true;
        } else if (arg == "--version") {
            o.version = true;
        } else if (arg == "--list-notifications") {
            o.listNotifications = true;
#ifndef NDEBUG
        } else if (arg == "--cheats") {
            // With NDEBUG defined this branch does not exist, and --cheats ends as an unknown
            // argument.
            o.cheats = true;
#endif
        } else if (arg == "--debug-crash") {
            if (!value(v)) break;
            if (v != "signal" && v != "exception") {
                result.error = "--debug-crash takes 'signal' or 'exception', not '" + v + "'";
                break;
            }
            o.debugCrash = v;
        } else if (arg == "--data-dir") {
            if (!value(v)) break;
            o.dataDir = v;
        } else if (arg == "--settings") {
            if (!value(v)) break;
            o.settingsFile = v;
        } else if (arg == "--script") {
            if (!value(v)) break;
            o.script = v;
        } else if (arg == "--screenshot") {
            if (!value(v)) break;
            o.screenshot = v;
        } else if (arg == "--scene") {
            if (!value(v)) break;
            o.scene = v;
        } else if (arg == "--level-file") {
            if (!value(v)) break;
            o.levelFile = v;
        } else if (arg == "--level") {
            if (!value(v)) break;
            int level;
            // The order matters: level has no value until parseNumber succeeds.
            if (!parseNumber(v, level) || level < 1) {
                result.error = "--level takes a level number from 1, not '" + v + "'";
                break;
            }
            o.level = level;
        } else if (arg == "--seed") {
            if (!value(v)) break;
            // Unsigned, so "-1" is refused and does not wrap to a huge seed.
            std::uint64_t seed;
            if (!parseNumber(v, seed)) {
                result.error = "--seed takes a whole number, not '" + v + "'";
                break;
            }
            o.seed = seed;
        } else if (arg == "--fixed-dt") {
            if (!value(v)) break;
            float seconds;
            if (!parseFrameSeconds(v, seconds)) {
                result.error =
                    "--fixed-dt takes a frame time from 0.0001 to 1 second, not '" + v + "'";
                break;
            }
            o.fixedDt = seconds;
        } else if (arg == "--quit-after" || arg == "--screenshot-at") {
            if (!value(v)) break;
            double seconds;
            if (!parseSeconds(v, seconds)) {
                result.error = arg + " takes a number of seconds, not '" + v + "'";
                break;
            }
            if (arg == "--quit-after") o.quitAfter = seconds;
            if (arg == "--screenshot-at") o.screenshotAt = seconds;
        } else if (arg == "--window") {
            if (!value(v)) break;
            // Writes straight over the default size; a failure leaves the loop with an error, so a
            // half-read size is never used.
            if (!parseWindowSize(v, o.windowWidth, o.windowHeight)) {
                result.error = "--window takes WIDTHxHEIGHT, not '" + v + "'";
                break;
            }
            o.windowRequested = o.windowSizeGiven = true;
        } else {
            result.error = "unknown argument '" + arg + "'";
            break;
        }
    }
    // Each check runs only while there is no error, so an earlier message is never replaced.
    // --level together with --level-file passes, since the number then picks a level of that file.
    if (result.error.empty() && o.level && o.scene)
        result.error = "--level and --scene cannot be used together";
    if (result.error.empty() && o.levelFile && o.scene)
        result.error = "--level-file and --scene cannot be used together";
    if (result.error.empty() && o.headless && o.screenshot)
        result.error = "--screenshot needs a window, and --headless has none";
    if (result.error.empty() && o.dataDir && o.dataDir->empty())
        result.error = "--data-dir takes a folder, not ''";
    return result;
}

}  // namespace qb::app
