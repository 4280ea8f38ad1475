#pragma once
// A fresh folder per test, removed afterwards, and direct SQL on a store's file for tests that
// prepare or hold a database the way something outside the game would.

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <string>

#include "engine/prefs/prefs.h"
#include "support/temp_folder.h"

namespace qb::test {

class PrefsFolderTest : public ::testing::Test {
  protected:
    TempFolder folder{"quibbo-prefs"};
    std::filesystem::path dir = folder.path();
    std::filesystem::path file = dir / Prefs::kFileName;
};

// An open connection of its own on a database file.
class RawDatabase {
  public:
    explicit RawDatabase(const std::filesystem::path& path) {
        if (sqlite3_open(path.c_str(), &db_) != SQLITE_OK) ADD_FAILURE() << sqlite3_errmsg(db_);
    }
    ~RawDatabase() { sqlite3_close(db_); }
    RawDatabase(const RawDatabase&) = delete;
    RawDatabase& operator=(const RawDatabase&) = delete;

    void exec(const std::string& sql) {
        char* error = nullptr;
        if (sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &error) != SQLITE_OK)
            ADD_FAILURE() << sql << ": " << (error ? error : "?");
        sqlite3_free(error);
    }

    // The first column of the first row of a query.
    int count(const std::string& sql) {
        sqlite3_stmt* statement = nullptr;
        int n = -1;
        if (sqlite3_prepare_v2(db_, sql.c_str(), -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            n = sqlite3_column_int(statement, 0);
        else
            ADD_FAILURE() << sql << ": " << sqlite3_errmsg(db_);
        sqlite3_finalize(statement);
        return n;
    }

    // Leaves the -wal file and its unmerged pages behind at close, as a killed process would.
    void keepWal() {
        int on = 1;
        sqlite3_file_control(db_, "main", SQLITE_FCNTL_PERSIST_WAL, &on);
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
    }

  private:
    sqlite3* db_ = nullptr;
};

}  // namespace qb::test
