// Kill trials: the game plays a scripted journey (wins, coins, settings) and is killed with
// SIGKILL at a random moment, again and again; after each kill the save must open cleanly, hold
// only values the game wrote, and miss nothing that was on disk before the kill.
//   kill_trials --game build/quibbo [--trials 1000] [--seed N] [--jobs 2] [--journey FILE]
// Prints one line per failed trial and a summary; exits 1 when any trial failed.
#include <unistd.h>

#include <charconv>
#include <filesystem>
#include <iostream>
#include <mutex>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/prefs.h"
#include "game_run.h"
#include "journey_record.h"

namespace {

using namespace qb::tools;

struct Options {
    std::string game;
    std::string journey = QUIBBO_KILL_JOURNEY;
    int trials = 1000;
    unsigned seed = std::random_device{}();
    int jobs = 2;
};

struct Tally {
    int trials = 0, killed = 0, beforeFirstSave = 0, lost = 0, foreign = 0, corrupt = 0;
};

std::vector<std::string> gameArguments(const Options& o, const std::filesystem::path& data) {
    return {"--headless", "--level",     "1",        "--seed", "1",
            "--data-dir", data.string(), "--script", o.journey};
}

std::filesystem::path freshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "quibbo-kill-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a temporary folder");
    return pattern;
}

// The save as the game would read it at its next start; `problems` gets what went wrong.
StoreDump readSave(const std::filesystem::path& data, std::vector<std::string>& problems) {
    for (const auto& entry : std::filesystem::directory_iterator(data))
        if (entry.path().filename().string().find(".corrupt-") != std::string::npos)
            problems.push_back("a file was put aside: " + entry.path().filename().string());
    qb::LogCapture log;
    StoreDump save;
    {
        auto store = qb::Prefs::open(data);
        for (const qb::PrefEntry& e : store->entries())
            save[e.key] = std::string(qb::prefTypeName(e.type)) + " " + e.value;
    }
    for (const auto& line : log.lines())
        if (line.level >= qb::LogLevel::Warning) problems.push_back("opening: " + line.message);
    return save;
}

bool parse(int argc, char** argv, Options& o) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (i + 1 >= argc) return false;
        const std::string value = argv[++i];
        const auto number = [&value](auto& out) {
            const auto [end, ec] = std::from_chars(value.data(), value.data() + value.size(), out);
            return ec == std::errc() && end == value.data() + value.size();
        };
        if (arg == "--game")
            o.game = value;
        else if (arg == "--journey")
            o.journey = value;
        else if (arg == "--trials") {
            if (!number(o.trials) || o.trials < 1) return false;
        } else if (arg == "--seed") {
            if (!number(o.seed)) return false;
        } else if (arg == "--jobs") {
            if (!number(o.jobs) || o.jobs < 1) return false;
        } else
            return false;
    }
    return !o.game.empty();
}

}  // namespace

int main(int argc, char** argv) {
    qb::log::setStderrLevel(qb::LogLevel::Error);
    Options o;
    if (!parse(argc, argv, o)) {
        std::cerr << "usage: kill_trials --game PATH [--trials N] [--seed N] [--jobs N] "
                     "[--journey FILE]\n";
        return 2;
    }
    const std::filesystem::path referenceData = freshFolder();
    const GameRun reference = runGame(o.game, gameArguments(o, referenceData), std::nullopt);
    std::filesystem::remove_all(referenceData);
    if (reference.exitStatus != 0 || reference.output.find("script passed") == std::string::npos) {
        std::cerr << "kill_trials: the journey does not pass without kills:\n" << reference.output;
        return 1;
    }
    const JourneyRecord record(readDumps(reference.output));

    std::mutex mutex;  // the tally, the output, the log capture of readSave
    Tally tally;
    int next = 0;
    const auto worker = [&](unsigned workerSeed) {
        std::mt19937 random(workerSeed);
        // A moment anywhere in the journey however busy the machine: after a random number of
        // the reference's dumps (none: during the start), plus up to two of its gaps between
        // dumps, so some kills land mid-save and some runs end before their kill.
        std::uniform_int_distribution<std::size_t> dumps(0, record.size());
        const double gap = reference.seconds / static_cast<double>(record.size() + 1);
        std::uniform_real_distribution<double> delay(0.0, 2.0 * gap);
        std::uniform_real_distribution<double> startup(0.0, reference.seconds);
        for (;;) {
            int trial;
            {
                std::lock_guard lock(mutex);
                if (next >= o.trials) return;
                trial = next++;
            }
            const std::size_t after = dumps(random);
            // Before the first dump lies the whole start: scenes built, the first save made.
            const double wait = after == 0 ? startup(random) : delay(random);
            KillPlan plan{
                [after](const std::string& output) { return readDumps(output).size() >= after; },
                wait};
            const std::filesystem::path data = freshFolder();
            const GameRun run = runGame(o.game, gameArguments(o, data), plan);
            const std::size_t reached = readDumps(run.output).size();
            std::lock_guard lock(mutex);
            std::vector<std::string> problems;
            const StoreDump save = readSave(data, problems);
            const std::vector<std::string> corrupt = std::move(problems);
            const auto lost = record.lost(save, reached);
            const auto foreign = record.foreign(save);
            std::filesystem::remove_all(data);
            ++tally.trials;
            tally.killed += run.killed;
            tally.beforeFirstSave += reached == 0;
            tally.lost += !lost.empty();
            tally.foreign += !foreign.empty();
            tally.corrupt += !corrupt.empty();
            for (const auto* list : {&lost, &foreign, &corrupt})
                for (const std::string& p : *list)
                    std::cout << "trial " << trial << " (killed " << plan.delaySeconds
                              << " s after dump " << after << ", with " << reached
                              << " dumps printed): " << p << "\n";
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back(worker, o.seed + static_cast<unsigned>(j));
    for (auto& w : workers) w.join();

    std::cout << "kill trials: " << tally.trials << " trials (seed " << o.seed << "), "
              << tally.killed << " killed mid-journey (" << tally.beforeFirstSave
              << " before the first save), journey " << reference.seconds << " s, " << record.size()
              << " dumps; " << tally.lost << " with losses, " << tally.foreign
              << " with foreign values, " << tally.corrupt << " with a corrupt store\n";
    return tally.lost + tally.foreign + tally.corrupt == 0 ? 0 : 1;
}
