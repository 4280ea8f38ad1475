#pragma once
// Saving pictures as PNG files.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace quibbo::preview {

// Straight-alpha RGBA8 rows from the top. Returns an empty string on success, else the reason.
std::string writePng(const std::filesystem::path& path, int width, int height,
                     const std::vector<std::uint8_t>& rgba);

}  // namespace quibbo::preview
