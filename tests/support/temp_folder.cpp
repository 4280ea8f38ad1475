#include "support/temp_folder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <stdexcept>
#include <system_error>

namespace qb::test {

TempFolder::TempFolder(const std::string& label) {
    std::string pattern = (std::filesystem::temp_directory_path() / (label + "-XXXXXX")).string();
    // A test without its folder would write somewhere shared: stop it instead.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("cannot make a temporary folder " + pattern + ": " +
                                 std::strerror(errno));
    path_ = pattern;
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

}  // namespace qb::test
