#pragma once
// Puts a database file that cannot be used out of the way, so a new one can take its place and
// nothing of the old one is lost.

#include <filesystem>
#include <string>

namespace qb {

struct MovedAside {
    std::filesystem::path target;  // where the file went (or was meant to go)
    std::string error;             // empty on success
};

// Renames `file` to "<file>.corrupt-YYYYMMDD-HHMMSS" (local time; "-2", "-3"... when that name
// is taken) together with its -wal, -shm and -journal companions, which keep their suffixes so
// the `sqlite3` tool still opens the moved file with them.
MovedAside moveAside(const std::filesystem::path& file);

// The name moveAside would give `file` now: also where a copy kept for inspection goes.
std::filesystem::path unusedAsideName(const std::filesystem::path& file);

}  // namespace qb
