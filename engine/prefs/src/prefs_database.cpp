// Sections: opening and checking a database, reading its rows, writing changes.
#include "prefs_database.h"

#include <strings.h>
#include <cfloat>
#include <cmath>
#include <limits>

#include "pref_value.h"

namespace qb {
namespace {

constexpr const char* kCreateTable =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type TEXT NOT NULL, value)";

// Saves run on the main thread: wait a little for another connection (someone inspecting the
// file with `sqlite3`), then fail the save and keep the changes for the next one.
constexpr int kBusyTimeoutMs = 200;

struct Column {
    const char* name;
    const char* type;
    int notNull;
    int primaryKey;
};
constexpr Column kColumns[] = {{"key", "TEXT", 1, 1}, {"type", "TEXT", 1, 0}, {"value", "", 0, 0}};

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

PrefsDatabase::Opened PrefsDatabase::open(const std::string& location) {
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(location.c_str(), &raw,
                                   SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    std::unique_ptr<PrefsDatabase> db(new PrefsDatabase(raw));  // closes it on every path

    Opened opened;
    const std::optional<Problem> problem =
        rc != SQLITE_OK ? db->sqliteProblem(rc) : db->setUp(opened.rows);
    if (problem) {
        // Closing would checkpoint a WAL into a file that is about to be moved aside as it is.
        if (raw) sqlite3_db_config(raw, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        opened.status = problem->status;
        opened.error = problem->why;
        opened.rows.clear();
        return opened;
    }
    opened.status = Status::Open;
    opened.db = std::move(db);
    return opened;
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::setUp(
    std::vector<std::pair<std::string, PrefValue>>& rows) {
    sqlite3_busy_timeout(db_.get(), kBusyTimeoutMs);
    // Only reads until the file is known to be ours, so a file that is moved aside keeps its
    // journal mode and its contents as they were.
    if (auto problem = checkIntegrity()) return problem;
    bool hasTable = false;
    if (auto problem = checkTable(hasTable)) return problem;
    if (hasTable)
        if (auto problem = readRows(rows)) return problem;

    // A save must survive the process being killed right after it returns. In WAL mode with
    // synchronous=NORMAL a commit is in the WAL file (the OS holds it) when save() returns, so a
    // killed process loses nothing; only a power cut can roll back the last saves, never
    // damage the file. FULL would add an fsync to every save on the main thread.
    if (const int rc = exec("PRAGMA journal_mode=WAL"); rc != SQLITE_OK) return sqliteProblem(rc);
    if (const int rc = exec("PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return sqliteProblem(rc);
    if (!hasTable)
        if (const int rc = exec(kCreateTable); rc != SQLITE_OK) return sqliteProblem(rc);
    return prepareWrites();
}

std::optional<PrefsDatabase::Problem> PrefsDatabase::checkIntegrity() {
    Statement check;
    if (const int rc = prepare("PRAGMA quick_check", check); rc != SQLITE_OK)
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
    Statement info;
    if (const int rc = prepare("PRAGMA table_info(prefs)", info); rc != SQLITE_OK)
        return sqliteProblem(rc);
    std::size_t columns = 0;
    bool matches = true;
    int rc;
    while ((rc = sqlite3_step(info.get())) == SQLITE_ROW) {
        if (columns < std::size(kColumns)) {
            const Column& want = kColumns[columns];
            matches = matches && columnText(info.get(), 1) == want.name &&
                      strcasecmp(columnText(info.get(), 2).c_str(), want.type) == 0 &&
                      sqlite3_column_int(info.get(), 3) == want.notNull &&
                      sqlite3_column_int(info.get(), 5) == want.primaryKey;
        }
        ++columns;
    }
    if (rc != SQLITE_DONE) return sqliteProblem(rc);
    present = columns != 0;
    if (present) {
        if (matches && columns == std::size(kColumns)) return std::nullopt;
        return Problem{Status::Unusable, "its prefs table has other columns than the store's"};
    }

    // No prefs table: a new database is given one; a file holding something else is not ours.
    Statement objects;
    if (rc = prepare("SELECT count(*) FROM sqlite_master", objects); rc != SQLITE_OK)
        return sqliteProblem(rc);
    if (rc = sqlite3_step(objects.get()); rc != SQLITE_ROW) return sqliteProblem(rc);
    if (sqlite3_column_int(objects.get(), 0) != 0)
        return Problem{Status::Unusable, "it holds other tables and no prefs table"};
    return std::nullopt;
}

PrefsDatabase::Problem PrefsDatabase::sqliteProblem(int rc) const {
    const int primary = rc & 0xff;
    const bool badContent = primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT;
    return Problem{badContent ? Status::Unusable : Status::Unreachable,
                   db_ ? sqlite3_errmsg(db_.get()) : sqlite3_errstr(rc)};
}

// --- Reading rows -----------------------------------------------------------------------

std::optional<PrefsDatabase::Problem> PrefsDatabase::readRows(
    std::vector<std::pair<std::string, PrefValue>>& rows) {
    Statement select;
    if (const int rc = prepare("SELECT key, type, value FROM prefs", select); rc != SQLITE_OK)
        return sqliteProblem(rc);
    int rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW) {
        if (sqlite3_column_type(select.get(), 0) != SQLITE_TEXT)
            return Problem{Status::Unusable, "a key is not text"};
        std::string key = columnText(select.get(), 0);
        const std::string typeName = columnText(select.get(), 1);
        const std::optional<PrefType> type = prefTypeFromName(typeName);
        if (!type)
            return Problem{Status::Unusable,
                           "key \"" + key + "\" has the unknown type \"" + typeName + "\""};
        std::optional<PrefValue> value = readValue(*type, select.get(), 2);
        if (!value)
            return Problem{Status::Unusable, "key \"" + key + "\" holds no valid " + typeName};
        rows.emplace_back(std::move(key), std::move(*value));
    }
    if (rc != SQLITE_DONE) return sqliteProblem(rc);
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

std::optional<std::string> PrefsDatabase::write(bool wipe, const std::set<std::string>& keys,
                                                const std::map<std::string, PrefValue>& values) {
    // IMMEDIATE takes the write lock up front, so a busy database fails here, before any work.
    if (exec("BEGIN IMMEDIATE") != SQLITE_OK) return std::string(sqlite3_errmsg(db_.get()));
    int rc = SQLITE_DONE;
    if (wipe) {
        rc = sqlite3_step(removeAll_.get());
        sqlite3_reset(removeAll_.get());
    }
    for (auto key = keys.begin(); rc == SQLITE_DONE && key != keys.end(); ++key) {
        const auto value = values.find(*key);
        rc = value == values.end() ? remove(*key) : upsert(*key, value->second);
    }
    if (rc == SQLITE_DONE && exec("COMMIT") == SQLITE_OK) return std::nullopt;
    std::string why = sqlite3_errmsg(db_.get());
    exec("ROLLBACK");
    return why;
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
