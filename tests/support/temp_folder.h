#pragma once
// TempFolder: a fresh, empty folder of its own under the system's temporary folder, removed
// with everything in it when the TempFolder goes. Tests that run in parallel never share one.

#include <filesystem>
#include <string>

namespace qb::test {

class TempFolder {
  public:
    // `label` starts the folder's name, to tell whose it is when one is left behind.
    explicit TempFolder(const std::string& label = "quibbo");
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::filesystem::path& name) const {
        return path_ / name;
    }

  private:
    std::filesystem::path path_;
};

}  // namespace qb::test
