#pragma once
// A preference store kept in a fresh folder for one test, so a test can tell what has reached
// storage (savedInt reads the file through a second store) from what is only in memory.

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"

namespace quibbo::test {

class SavedStore {
  public:
    SavedStore() {
        std::string pattern = (std::filesystem::temp_directory_path() / "quibbo-XXXXXX").string();
        if (!mkdtemp(pattern.data())) ADD_FAILURE() << "cannot make a folder for the store";
        dir_ = pattern;
    }
    ~SavedStore() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    SavedStore(const SavedStore&) = delete;
    SavedStore& operator=(const SavedStore&) = delete;

    std::unique_ptr<qb::Prefs> open() const { return qb::Prefs::open(dir_); }

    // The value in the file now; empty when the key never reached it.
    std::optional<int> savedInt(const std::string& key) const {
        const std::unique_ptr<qb::Prefs> reader = open();
        if (!reader->hasKey(key)) return std::nullopt;
        return reader->getInt(key);
    }

  private:
    std::filesystem::path dir_;
};

}  // namespace quibbo::test
