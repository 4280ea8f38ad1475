// Sections: opening and checking a database, reading its rows, removing what is not ours,
// writing changes.
#include "prefs_database.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cfloat>
#include <cmath>
#include <iterator>
#include <limits>

#include "engine/core/log.h"
#include "move_aside.h"
#include "pref_value.h"

namespace qb {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// Saves run on the main thread: wait a little for another connection (someone inspecting the
// file with `sqlite3`), then fail the save and keep the changes for the next one.
constexpr int kBusyTimeoutMs = 200;
// At start a save that cannot be read would leave the game without its progress: wait longer,
// once. A later attempt to open runs between frames and does not wait: the next save retries.
constexpr int kOpenBusyTimeoutMs = 2000;

// The only objects the store makes: its table and the index of its primary key.
constexpr const char* kTableName = "prefs";
constexpr const char* kKeyIndexName = "sqlite_autoindex_prefs_1";

// An SQL identifier in double quotes, for names read from a file.
std::string quoted(const std::string& name) {
    std::string out = "\"";
    for (char c : name) {
        out += c;
        if (c == '"') out += '"';
    }
    return out + "\"";
}

std::string columnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string(text, sqlite3_column_bytes(statement, column)) : std::string();
}

// The value column as the row's type says, or nothing when it holds something we never write.
std::optional<PrefValue> readValue(PrefType type, sqlite3_stmt* statement, int column) {
    const int storage = sqlite3_column_type(statement, column);
    switch (type) {
        case PrefType::Int: {
            if (storage != SQLITE_INTEGER) return std::nullopt;
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value < std::numeric_limits<std::int32_t>::min() ||
                value > std::numeric_limits<std::int32_t>::max())
                return std::nullopt;
            return static_cast<std::int32_t>(value);
        }
        case PrefType::Float: {
            // SQLite stores a NaN as NULL, so NULL is how a NaN that was set comes back.
            if (storage == SQLITE_NULL) return std::numeric_limits<float>::quiet_NaN();
            if (storage != SQLITE_FLOAT && storage != SQLITE_INTEGER) return std::nullopt;
            const double value = sqlite3_column_double(statement, column);
            if (std::isfinite(value) && std::fabs(value) > FLT_MAX) return std::nullopt;
            return static_cast<float>(value);
        }
        case PrefType::String:
            if (storage != SQLITE_TEXT) return std::nullopt;
            return columnText(statement, column);
    }
    return std::nullopt;
}

}  // namespace

// --- Opening and checking ---------------------------------------------------------------

PrefsDatabase::Opened PrefsDatabase::open(const std::filesystem::path& file, bool atStart) {
    const std::string location = file.empty() ? ":memory:" : file.string();
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));  // closes it on every path

    Opened opened;
    const std::optional<Problem> problem =
        rc != SQLITE_OK ? db->sqliteProblem(rc) : db->setUp(file, atStart, opened);
    if (problem) {
        // Closing would checkpoint a WAL into a file that is about to be moved aside as it is.
        if (raw) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        opened.status = problem->status;
        opened.error = problem->why;
        opened.trouble = problem->trouble;
        if (opened.status == Status::Unusable) {
            opened.read = false;
            opened.rows.clear();
        }
        return opened;
    }
    opened.status = Status::Open;
    opened.db = std::move(db);
    return opened;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::setUp(const std::filesystem::path& file,
                                                           bool atStart, Opened& opened) {
    sqlite3* db = db_.get();
    // A save file may come from anywhere: no schema code of its own runs with our rights.
    sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
    sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
    sqlite3_busy_timeout(db, atStart ? kOpenBusyTimeoutMs : 0);
    // Only reads until the file is known to be ours (an empty one is), so a file that is moved
    // aside keeps its journal mode and its contents as they were.
    if (auto problem = checkIntegrity()) return problem;
    bool hasTable = false;
    if (auto problem = checkTable(hasTable)) return problem;
    if (!hasTable)
        if (auto problem = makeTable(hasTable)) return problem;
    Foreign foreign;
    if (hasTable) {
        if (auto problem = findForeignObjects(foreign)) return problem;
        if (auto problem = readRows(opened.rows, foreign)) return problem;
    }
    opened.read = true;
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    if (!foreign.empty())
        if (auto problem = copyAside(file)) return problem;
    // A save must survive the process being killed right after it returns. In WAL mode with
    // synchronous=NORMAL a commit is in the WAL file (the OS holds it) when save() returns, so a
    // killed process loses nothing; only a power cut can roll back the last saves, never
    // damage the file. FULL would add an fsync to every save on the main thread.
    if (const int rc = exec("PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return sqliteProblem(rc);
    if (const int rc = exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return sqliteProblem(rc);
    if (!foreign.empty())
        if (auto problem = removeForeign(foreign)) return problem;
    return prepareWrites();
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::makeTable(bool& madeByAnother) {
    // Another start on the same folder may be making the store at this moment: look again under
    // the write lock, which waits for it, and read what it made rather than fail to make it too.
    if (const int rc = exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return sqliteProblem(rc);
    std::optional<Problem> problem = checkTable(madeByAnother);
    if (!problem && !madeByAnother)
        if (const int rc = exec(kCreateTable); rc != SQLITE_OK) problem = sqliteProblem(rc);
    if (!problem)
        if (const int rc = exec("COMMIT"); rc != SQLITE_OK) problem = sqliteProblem(rc);
    if (problem) exec("ROLLBACK");
    return problem;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::checkIntegrity() {
    Statement check;
    // The full check: quick_check does not compare the key index with the rows, and a file
    // whose index misses a row takes writes that the next start cannot find (found by fuzzing).
    if (const int rc = prepare("PRAGMA integrity_check", check); rc != SQLITE_OK)
        return sqliteProblem(rc);
    // The first line is "ok", or a report whose first lines may only name the database.
    std::string verdict;
    int rc;
    while ((rc = sqlite3_step(check.get())) == SQLITE_ROW) {
        verdict = columnText(check.get(), 0);
        if (verdict.rfind("***", 0) != 0) break;
    }
    if (rc != SQLITE_ROW && rc != SQLITE_DONE) return sqliteProblem(rc);
    if (verdict != "ok") return Problem{Status::Unusable, "damaged: " + verdict};
    return std::nullopt;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::checkTable(bool& present) {
    // One statement, so one view of the file: another start making the store between two
    // queries would show its table to neither and its objects to the second.
    Statement table;
    if (const int rc = prepare("SELECT (SELECT type FROM sqlite_master WHERE name = 'prefs'), "
                               "(SELECT sql FROM sqlite_master WHERE name = 'prefs'), "
                               "(SELECT count(*) FROM sqlite_master)",
                               table);
        rc != SQLITE_OK)
        return sqliteProblem(rc);
    if (const int rc = sqlite3_step(table.get()); rc != SQLITE_ROW) return sqliteProblem(rc);
    present = sqlite3_column_type(table.get(), 0) != SQLITE_NULL;
    if (present) {
        // The exact statement the store runs: other columns, constraints or a view under our
        // name would change what a read or a write does.
        if (columnText(table.get(), 0) == "table" && columnText(table.get(), 1) == kCreateTable)
            return std::nullopt;
        return Problem{Status::Unusable, "its prefs table has other columns than the store's"};
    }
    // No prefs table: a new database is given one; a file holding something else is not ours.
    if (sqlite3_column_int(table.get(), 2) != 0)
        return Problem{Status::Unusable, "it holds other tables and no prefs table"};
    return std::nullopt;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::findForeignObjects(Foreign& foreign) {
    Statement objects;
    if (const int rc = prepare("SELECT type, name FROM sqlite_master", objects); rc != SQLITE_OK)
        return sqliteProblem(rc);
    int rc;
    while ((rc = sqlite3_step(objects.get())) == SQLITE_ROW) {
        std::string type = columnText(objects.get(), 0);
        std::string name = columnText(objects.get(), 1);
        // SQLite's own objects (sqlite_sequence, sqlite_stat1) hold data, never run code, and
        // some cannot be dropped.
        const bool ours = (type == "table" && name == kTableName) ||
                          (type == "index" && name == kKeyIndexName) ||
                          name.rfind("sqlite_", 0) == 0;
        if (!ours) foreign.objects.emplace_back(std::move(type), std::move(name));
    }
    if (rc != SQLITE_DONE) return sqliteProblem(rc);
    return std::nullopt;
}

PrefsDatabase::Problem PrefsDatabase::sqliteProblem(int rc) const {
    // Only these can pass with time (a lock, a full disk, a folder made writable); any other
    // failure to read the file, a schema SQLite cannot read above all, is in its content, and
    // waiting would fail every save for good. "Out of memory" is content too: SQLite reports it
    // for some damaged schemas, and a store of a few rows never runs short (found by fuzzing).
    constexpr int passing[] = {SQLITE_BUSY,     SQLITE_LOCKED,   SQLITE_IOERR, SQLITE_CANTOPEN,
                               SQLITE_FULL,     SQLITE_READONLY, SQLITE_PERM,  SQLITE_AUTH,
                               SQLITE_PROTOCOL, SQLITE_NOLFS};
    const int primary = rc & 0xff;
    bool mayPass = std::find(std::begin(passing), std::end(passing), primary) != std::end(passing);
    // Read-only although file and folder take writes: the file's header says it is of a later
    // format this SQLite may only read (found by fuzzing).
    if (primary == SQLITE_READONLY && db_)
        if (const char* name = sqlite3_db_filename(db_.get(), "main"); name && *name) {
            const std::filesystem::path file(name);
            mayPass = access(name, W_OK) != 0 || access(file.parent_path().c_str(), W_OK) != 0;
        }
    return Problem{mayPass ? Status::Unreachable : Status::Unusable,
                   db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc), troubleOf(rc)};
}

SaveTrouble PrefsDatabase::troubleOf(int rc) const {
    const int primary = rc & 0xff;
    if (primary == SQLITE_BUSY || primary == SQLITE_LOCKED) return SaveTrouble::Locked;
    // A full disk also shows as an I/O error, where the shared-memory index cannot grow.
    const int system = db_ ? sqlite3_system_errno(db_.get()) : 0;
    if (primary == SQLITE_FULL || system == ENOSPC || system == EDQUOT)
        return SaveTrouble::DiskFull;
    return SaveTrouble::CannotWrite;
}

// --- Reading rows -----------------------------------------------------------------------

std::optional<PrefsDatabase::Problem> PrefsDatabase::readRows(
    std::vector<std::pair<std::string, PrefValue>>& rows, Foreign& foreign) {
    Statement select;
    if (const int rc = prepare("SELECT rowid, key, type, value FROM prefs", select);
        rc != SQLITE_OK)
        return sqliteProblem(rc);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        const sqlite3_int64 rowid = sqlite3_column_int64(select.get(), 0);
        if (sqlite3_column_type(select.get(), 1) != SQLITE_TEXT) {
            foreign.rows.emplace_back(rowid, "a row whose key is not text");
            continue;
        }
        std::string key = columnText(select.get(), 1);
        const std::string typeName = columnText(select.get(), 2);
        const std::optional<PrefType> type = prefTypeFromName(typeName);
        if (!type) {
            foreign.rows.emplace_back(
                rowid, "the row \"" + key + "\", whose type \"" + typeName + "\" is unknown");
            continue;
        }
        std::optional<PrefValue> value = readValue(*type, select.get(), 3);
        if (!value) {
            foreign.rows.emplace_back(rowid,
                                      "the row \"" + key + "\", which holds no valid " + typeName);
            continue;
        }
        rows.emplace_back(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) return sqliteProblem(rc);
    return std::nullopt;
}

// --- Removing what is not ours ----------------------------------------------------------

std::optional<PrefsDatabase::Problem> PrefsDatabase::copyAside(const std::filesystem::path& file) {
    if (file.empty()) return std::nullopt;
    const std::filesystem::path target = unusedAsideName(file);
    sqlite3* copy = nullptr;
    int rc =
        sqlite3_open_v2(target.c_str(), &copy, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) {
        sqlite3_backup* backup = sqlite3_backup_init(copy, "main", db_.get(), "main");
        if (backup) {
            rc = sqlite3_backup_step(backup, -1);
            sqlite3_backup_finish(backup);
        }
        rc = backup && rc == SQLITE_DONE ? sqlite3_errcode(copy) : SQLITE_ERROR;
    }
    const std::string why = copy ? sqlite3_errmsg(copy) : sqlite3_errstr(rc);
    sqlite3_close_v2(copy);
    if (rc != SQLITE_OK)
        return Problem{Status::Unreachable, "cannot copy it to " + target.string() +
                                                " before "
                                                "removing what the store did not write: " +
                                                why};
    log::warning("prefs: " + file.string() +
                 " holds things the store did not write; kept a copy "
                 "as " +
                 target.string());
    return std::nullopt;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::removeForeign(const Foreign& foreign) {
    if (const int rc = exec("BEGIN IMMEDIATE"); rc != SQLITE_OK) return sqliteProblem(rc);
    std::vector<std::string> removed;  // told once the removal is committed
    int rc = SQLITE_OK;
    for (auto object = foreign.objects.begin(); rc == SQLITE_OK && object != foreign.objects.end();
         ++object) {
        const auto& [type, name] = *object;
        // The type picks the statement, never the file; the name goes in quoted.
        const char* drop = type == "trigger" ? "DROP TRIGGER IF EXISTS "
                           : type == "view"  ? "DROP VIEW IF EXISTS "
                           : type == "index" ? "DROP INDEX IF EXISTS "
                                             : "DROP TABLE IF EXISTS ";
        rc = exec((drop + quoted(name)).c_str());
        removed.push_back("the " + type + " \"" + name + "\" that the store did not make");
    }
    Statement remove;
    if (rc == SQLITE_OK) rc = prepare("DELETE FROM prefs WHERE rowid = ?1", remove);
    for (auto row = foreign.rows.begin(); rc == SQLITE_OK && row != foreign.rows.end(); ++row) {
        sqlite3_bind_int64(remove.get(), 1, row->first);
        rc = sqlite3_step(remove.get()) == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db_.get());
        sqlite3_reset(remove.get());
        removed.push_back(row->second);
    }
    if (rc == SQLITE_OK) rc = exec("COMMIT");
    if (rc != SQLITE_OK) {
        const Problem problem = sqliteProblem(rc);
        exec("ROLLBACK");
        return problem;
    }
    // The file is rebuilt from what is left: pages freed above would otherwise join a free
    // list that a hand-made file may have damaged where no check looks (found by fuzzing).
    if (const int vacuum = exec("VACUUM"); vacuum != SQLITE_OK) return sqliteProblem(vacuum);
    for (const std::string& what : removed) log::warning("prefs: removed " + what);
    return std::nullopt;
}

// --- Writing changes --------------------------------------------------------------------

std::optional<PrefsDatabase::Problem> PrefsDatabase::prepareWrites() {
    const std::pair<const char*, Statement*> statements[] = {
        {"INSERT INTO prefs(key, type, value) VALUES(?1, ?2, ?3) "
         "ON CONFLICT(key) DO UPDATE SET type = excluded.type, value = excluded.value",
         &upsert_},
        {"DELETE FROM prefs WHERE key = ?1", &remove_},
        {"DELETE FROM prefs", &removeAll_},
    };
    for (const auto& [sql, statement] : statements)
        if (const int rc = prepare(sql, *statement); rc != SQLITE_OK) return sqliteProblem(rc);
    return std::nullopt;
}

std::optional<PrefsDatabase::Failure> PrefsDatabase::write(
    bool wipe, const std::set<std::string>& keys, const std::map<std::string, PrefValue>& values) {
    // IMMEDIATE takes the write lock up front, so a busy database fails here, before any work.
    if (const int begun = exec("BEGIN IMMEDIATE"); begun != SQLITE_OK)
        return Failure{sqlite3_errmsg(db_.get()), troubleOf(begun)};
    int rc = SQLITE_DONE;
    if (wipe) {
        rc = sqlite3_step(removeAll_.get());
        sqlite3_reset(removeAll_.get());
    }
    for (auto key = keys.begin(); rc == SQLITE_DONE && key != keys.end(); ++key) {
        const auto value = values.find(*key);
        rc = value == values.end() ? remove(*key) : upsert(*key, value->second);
    }
    if (rc == SQLITE_DONE) rc = exec("COMMIT");
    if (rc == SQLITE_OK) return std::nullopt;
    Failure failure{sqlite3_errmsg(db_.get()), troubleOf(rc)};
    exec("ROLLBACK");
    return failure;
}

int PrefsDatabase::upsert(const std::string& key, const PrefValue& value) {
    sqlite3_stmt* statement = upsert_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    sqlite3_bind_text(statement, 2, prefTypeName(prefTypeOf(value)), -1, SQLITE_STATIC);
    if (const auto* number = std::get_if<std::int32_t>(&value)) {
        sqlite3_bind_int(statement, 3, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        sqlite3_bind_double(statement, 3, *real);
    } else {
        const auto& text = std::get<std::string>(value);
        sqlite3_bind_text(statement, 3, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
    }
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

int PrefsDatabase::remove(const std::string& key) {
    sqlite3_stmt* statement = remove_.get();
    sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    const int rc = sqlite3_step(statement);
    sqlite3_reset(statement);
    return rc;
}

int PrefsDatabase::prepare(const char* sql, Statement& statement) {
    sqlite3_stmt* raw = nullptr;
    const int rc = sqlite3_prepare_v2(db_.get(), sql, -1, &raw, nullptr);
    statement.reset(raw);
    return rc;
}

int PrefsDatabase::exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr);
}

}  // namespace qb
