/*
 * Writes pixels through libpng's simplified API, turning its outcome into a string.
 */
#include "png_file.h"

#include <png.h>

namespace quibbo::preview {

std::string writePng(const std::filesystem::path& path, int width, int height,
                     const std::vector<std::uint8_t>& rgba) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // Stride 0 means tightly packed rows, so `rgba` must hold width * height * 4 bytes: 24 for 2 x
    // 3.
    if (png_image_write_to_file(&image, path.c_str(), 0, rgba.data(), 0, nullptr)) return {};
    const std::string reason = image.message;
    png_image_free(&image);
    // An empty reason would read as success.
    return reason.empty() ? "unknown libpng failure" : reason;
}

}  // namespace quibbo::preview
