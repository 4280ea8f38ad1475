#pragma once
// The SQLite side of the preference store: opens and checks a database, hands back its rows,
// and writes batches of changes in one transaction. A save file is outside input: rows that
// hold no valid value and schema objects the store did not make (a trigger would run on our
// writes) are removed, each with a warning, after a copy of the file is put aside.

#include <sqlite3.h>

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/prefs/prefs.h"

namespace qb {

class PrefsDatabase {
  public:
    enum class Status {
        Open,
        Unusable,     // the file's content is bad (not a database, damaged, foreign schema or rows)
        Unreachable,  // the file cannot be opened or read now; it may be fine later
    };
    struct Opened {
        Status status = Status::Unreachable;
        std::unique_ptr<PrefsDatabase> db;  // set when Open
        // True once the rows were read, even when the file then could not be set up for writing.
        bool read = false;
        std::vector<std::pair<std::string, PrefValue>> rows;
        std::string error;  // why, when not Open
        SaveTrouble trouble = SaveTrouble::None;
    };
    struct Failure {
        std::string why;
        SaveTrouble trouble;
    };

    // `file` is the database; empty: in memory. Creates the table in a new database. At start
    // (`atStart`) waits about two seconds for another connection's lock before giving up: such
    // locks are usually brief, and a save not read leaves the game without its progress. A
    // later attempt, on the main thread between frames, does not wait: the next save retries.
    static Opened open(const std::filesystem::path& file, bool atStart);

    // In one transaction: with `wipe`, deletes every row first; then writes each of `keys` with
    // its value in `values`, or deletes it when it has none. Rolls back and returns the reason
    // on failure.
    std::optional<Failure> write(bool wipe, const std::set<std::string>& keys,
                                 const std::map<std::string, PrefValue>& values);

  private:
    struct Problem {
        Status status;
        std::string why;
        SaveTrouble trouble = SaveTrouble::CannotWrite;
    };
    // What a file holds that the store does not keep: removed after a copy is put aside.
    struct Foreign {
        std::vector<std::pair<std::string, std::string>> objects;  // type, name
        std::vector<std::pair<sqlite3_int64, std::string>> rows;   // rowid, why it is bad
        bool empty() const { return objects.empty() && rows.empty(); }
    };
    struct CloseConnection {
        void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
    };
    struct FinalizeStatement {
        void operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }
    };
    using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;

    explicit PrefsDatabase(sqlite3* db) : db_(db) {}

    std::optional<Problem> setUp(const std::filesystem::path& file, bool atStart, Opened& opened);
    std::optional<Problem> checkIntegrity();
    std::optional<Problem> checkTable(bool& present);
    // Gives a new database its table; `madeByAnother` when another connection made it first.
    std::optional<Problem> makeTable(bool& madeByAnother);
    std::optional<Problem> findForeignObjects(Foreign& foreign);
    std::optional<Problem> readRows(std::vector<std::pair<std::string, PrefValue>>& rows,
                                    Foreign& foreign);
    std::optional<Problem> copyAside(const std::filesystem::path& file);
    std::optional<Problem> removeForeign(const Foreign& foreign);
    std::optional<Problem> prepareWrites();

    Problem sqliteProblem(int rc) const;
    SaveTrouble troubleOf(int rc) const;
    int prepare(const char* sql, Statement& statement);
    int exec(const char* sql);
    int upsert(const std::string& key, const PrefValue& value);
    int remove(const std::string& key);

    std::unique_ptr<sqlite3, CloseConnection> db_;  // declared first: statements finalize first
    Statement upsert_;
    Statement remove_;
    Statement removeAll_;
};

}  // namespace qb
