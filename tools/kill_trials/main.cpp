// Kill trials: the game plays scripted journeys (wins, coins, settings; rewards that change
// several keys at once) and is killed with SIGKILL at a random moment, again and again; after
// each kill the save must open cleanly, hold only values the game wrote, miss nothing that was
// on disk before the kill, and hold each reward's keys all or none. Half the trials of a
// journey whose rewards pause between their writes are killed in such a pause.
//   kill_trials --game build/quibbo [--trials 1000] [--seed N] [--jobs 2] [--journey FILE]...
// The trials take turns over the journeys (both shipped ones by default). Prints one line per
// failed trial and a summary per journey; exits 1 when any trial failed.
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
    std::vector<std::string> journeys;  // none given: the shipped ones
    int trials = 1000;
    unsigned seed = std::random_device{}();
    int jobs = 2;
};

struct Tally {
    int trials = 0, killed = 0, beforeFirstSave = 0, inTransaction = 0, lost = 0, foreign = 0,
        partial = 0, corrupt = 0;
    int failed() const { return lost + foreign + partial + corrupt; }
};

// Kills within this much of a write inside a transaction land before the next one: the
// journeys pause 0.05 s after each.
constexpr double kWithinTransactionPause = 0.04;

struct Journey {
    std::string file;
    JourneyRecord record;
    double seconds;                 // of the reference run
    std::size_t transactionWrites;  // in the reference run
    Tally tally;
};

std::vector<std::string> gameArguments(const std::string& journey,
                                       const std::filesystem::path& data) {
    return {"--headless", "--level",     "1",        "--seed", "1",
            "--data-dir", data.string(), "--script", journey};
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
            o.journeys.push_back(value);
        else if (arg == "--trials") {
            if (!number(o.trials) || o.trials < 1) return false;
        } else if (arg == "--seed") {
            if (!number(o.seed)) return false;
        } else if (arg == "--jobs") {
            if (!number(o.jobs) || o.jobs < 1) return false;
        } else
            return false;
    }
    if (o.journeys.empty()) o.journeys = {QUIBBO_KILL_JOURNEY, QUIBBO_KILL_REWARDS_JOURNEY};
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
    std::vector<Journey> journeys;
    for (const std::string& file : o.journeys) {
        const std::filesystem::path referenceData = freshFolder();
        const GameRun reference = runGame(o.game, gameArguments(file, referenceData), std::nullopt);
        std::filesystem::remove_all(referenceData);
        if (reference.exitStatus != 0 ||
            reference.output.find("script passed") == std::string::npos) {
            std::cerr << "kill_trials: " << file << " does not pass without kills:\n"
                      << reference.output;
            return 1;
        }
        journeys.push_back(
            {file,
             JourneyRecord(readDumps(reference.output), readTransactionWrites(reference.output),
                           readClockKeys(reference.output)),
             reference.seconds,
             countTransactionWrites(reference.output),
             {}});
    }

    std::mutex mutex;  // the tallies, the output, the log capture of readSave
    int next = 0;
    const auto worker = [&](unsigned workerSeed) {
        std::mt19937 random(workerSeed);
        for (;;) {
            int trial;
            {
                std::lock_guard lock(mutex);
                if (next >= o.trials) return;
                trial = next++;
            }
            Journey& journey = journeys[static_cast<std::size_t>(trial) % journeys.size()];
            const JourneyRecord& record = journey.record;
            // A moment anywhere in the journey however busy the machine: after a random number
            // of the reference's dumps (none: during the start), plus up to two of its gaps
            // between dumps, so some kills land mid-save and some runs end before their kill;
            // or, every other trial of a journey with transactions, within the pause after one
            // of their writes.
            const bool inTransaction = journey.transactionWrites > 0 &&
                                       (trial / static_cast<int>(journeys.size())) % 2 == 1;
            std::optional<KillPlan> plan;
            std::string moment;
            if (inTransaction) {
                const std::size_t write = std::uniform_int_distribution<std::size_t>(
                    1, journey.transactionWrites)(random);
                const double wait =
                    std::uniform_real_distribution<double>(0.0, kWithinTransactionPause)(random);
                plan = KillPlan{[write](const std::string& output) {
                                    return countTransactionWrites(output) >= write;
                                },
                                wait};
                moment =
                    std::to_string(wait) + " s after transaction write " + std::to_string(write);
            } else {
                const std::size_t after =
                    std::uniform_int_distribution<std::size_t>(0, record.size())(random);
                const double gap = journey.seconds / static_cast<double>(record.size() + 1);
                // Before the first dump lies the whole start: scenes built, the first save.
                const double wait =
                    after == 0
                        ? std::uniform_real_distribution<double>(0.0, journey.seconds)(random)
                        : std::uniform_real_distribution<double>(0.0, 2.0 * gap)(random);
                plan = KillPlan{[after](const std::string& output) {
                                    return readDumps(output).size() >= after;
                                },
                                wait};
                moment = std::to_string(wait) + " s after dump " + std::to_string(after);
            }
            const std::filesystem::path data = freshFolder();
            const GameRun run = runGame(o.game, gameArguments(journey.file, data), plan);
            const std::size_t reached = readDumps(run.output).size();
            std::lock_guard lock(mutex);
            std::vector<std::string> problems;
            const StoreDump save = record.normalized(readSave(data, problems));
            const std::vector<std::string> corrupt = std::move(problems);
            const auto lost = record.lost(save, reached);
            const auto foreign = record.foreign(save);
            const auto partial = record.partial(save, reached);
            std::filesystem::remove_all(data);
            Tally& tally = journey.tally;
            ++tally.trials;
            tally.killed += run.killed;
            tally.beforeFirstSave += reached == 0;
            tally.inTransaction += inTransaction && run.killed;
            tally.lost += !lost.empty();
            tally.foreign += !foreign.empty();
            tally.partial += !partial.empty();
            tally.corrupt += !corrupt.empty();
            for (const auto* list : {&lost, &foreign, &partial, &corrupt})
                for (const std::string& p : *list)
                    std::cout << "trial " << trial << " of " << journey.file << " (killed "
                              << moment << ", with " << reached << " dumps printed): " << p << "\n";
        }
    };
    std::vector<std::thread> workers;
    for (int j = 0; j < o.jobs; ++j)
        workers.emplace_back(worker, o.seed + static_cast<unsigned>(j));
    for (auto& w : workers) w.join();

    int failed = 0;
    for (const Journey& j : journeys) {
        const Tally& t = j.tally;
        std::cout << "kill trials: " << std::filesystem::path(j.file).filename().string() << ": "
                  << t.trials << " trials (seed " << o.seed << "), " << t.killed
                  << " killed mid-journey (" << t.beforeFirstSave << " before the first save, "
                  << t.inTransaction << " between the writes of a reward), journey " << j.seconds
                  << " s, " << j.record.size() << " dumps; " << t.lost << " with losses, "
                  << t.foreign << " with foreign values, " << t.partial
                  << " with a reward in part, " << t.corrupt << " with a corrupt store\n";
        failed += t.failed();
    }
    return failed == 0 ? 0 : 1;
}
