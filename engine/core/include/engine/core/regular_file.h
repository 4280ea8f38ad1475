#pragma once
// Files the game keeps (its data folder, its cache) may be replaced by anything of the same
// name: a FIFO or a device there would block open() on the thread that opens it, for good.
// These open only a regular file, and never wait to open it.

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>

namespace qb::regular_file {

// open(2) with `flags` (O_RDONLY, O_WRONLY | O_APPEND | O_CREAT, ...; new files get mode 0644),
// close-on-exec, when what stands there (or what it makes) is a regular file. The descriptor
// blocks as usual once open. -1, with `why` in a few words, otherwise.
int open(const std::filesystem::path& file, int flags, std::string& why);

// The whole file when it is regular and at most `maxBytes` long; nothing, with `why`, when it
// cannot be read, is not a regular file or is larger.
std::optional<std::string> read(const std::filesystem::path& file, std::size_t maxBytes,
                                std::string& why);

}  // namespace qb::regular_file
