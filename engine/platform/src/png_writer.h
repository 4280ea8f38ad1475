#pragma once
// PNG files through libpng.

#include <cstdint>
#include <string>
#include <vector>

namespace qb::platform {

// RGBA rows from the top. False with the reason in `error` when the file cannot be written.
bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error);

}  // namespace qb::platform
