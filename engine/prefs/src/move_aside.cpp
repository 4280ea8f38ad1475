/*
 * Gives a database file and its companions one shared new name, so that they still belong together
 * after the renames.
 */
#include "move_aside.h"

#include <ctime>

namespace qb {
namespace {

// A companion left behind would be replayed into the new database and damage it.
constexpr const char* kCompanions[] = {"", "-wal", "-shm", "-journal"};

std::string timestamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

bool anyExists(const std::string& base) {
    std::error_code ignored;
    for (const char* suffix : kCompanions)
        if (std::filesystem::exists(base + suffix, ignored)) return true;
    return false;
}

}  // namespace

std::filesystem::path unusedAsideName(const std::filesystem::path& file) {
    const std::string stem = file.string() + ".corrupt-" + timestamp();
    std::string target = stem;
    // A name counts as taken if even one companion of it exists, since a stray "-wal" there would
    // attach itself to the moved database. With the plain stem taken, "-2" is tried next, then
    // "-3".
    for (int n = 2; anyExists(target); ++n) target = stem + "-" + std::to_string(n);
    return target;
}

MovedAside moveAside(const std::filesystem::path& file) {
    const std::string target = unusedAsideName(file).string();
    MovedAside moved{target, {}};
    for (const char* suffix : kCompanions) {
        const std::filesystem::path from = file.string() + suffix;
        std::error_code ec;
        if (!std::filesystem::exists(from, ec)) continue;
        // The main file goes first. The first failed rename ends the loop, and files already
        // renamed keep their new names.
        std::filesystem::rename(from, target + suffix, ec);
        if (ec) {
            moved.error = ec.message();
            break;
        }
    }
    return moved;
}

}  // namespace qb
