#pragma once
// A preference store kept in a fresh folder for one test, so a test can tell what has reached
// storage (savedInt reads the file through a second store) from what is only in memory.

#include <memory>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "support/temp_folder.h"

namespace quibbo::test {

class SavedStore {
  public:
    std::unique_ptr<qb::Prefs> open() const { return qb::Prefs::open(dir_.path()); }
    const std::filesystem::path& folder() const { return dir_.path(); }

    // The value in the file now; empty when the key never reached it.
    std::optional<int> savedInt(const std::string& key) const {
        const std::unique_ptr<qb::Prefs> reader = open();
        if (!reader->hasKey(key)) return std::nullopt;
        return reader->getInt(key);
    }

  private:
    qb::test::TempFolder dir_{"quibbo-store"};
};

}  // namespace quibbo::test
