/*
 * Writes RGBA pixels as a PNG through libpng, into a ".partial" file that takes the target's name
 * only once it is flushed and closed. When libpng fails, the error callback stores its message in
 * the caller's string and jumps back to the setjmp. Both outcomes then share one cleanup path.
 */
#include "png_writer.h"

#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <memory>

#include <png.h>

namespace qb::platform {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

void onPngError(png_structp png, png_const_charp message) {
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    // libpng's error handler must not return, so control leaves by the jump.
    png_longjmp(png, 1);
}

void onPngWarning(png_structp, png_const_charp) {}

}  // namespace

bool writePng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rgba,
              std::string& error) {
    // Spare bytes are ignored: 2 × 3 pixels need at least 24.
    if (width <= 0 || height <= 0 ||
        rgba.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4) {
        error = "no image to write";
        return false;
    }
    // Written beside the target first, so a failed write never leaves half a picture.
    const std::string partial = path + ".partial";
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(partial.c_str(), "wb"));
    if (!file) {
        error = std::strerror(errno);
        return false;
    }
    png_structp png =
        png_create_write_struct(PNG_LIBPNG_VER_STRING, &error, onPngError, onPngWarning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        error = "out of memory";
        return false;
    }
    // Built before setjmp, so a jump skips no destructor. The rows point into rgba: at width 2,
    // row 1 starts at byte 8.
    std::vector<png_bytep> rows(static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(
            rgba.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width) * 4);
    bool ok = false;
    if (setjmp(png_jmpbuf(png)) == 0) {
        png_init_io(png, file.get());
        png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                     8, PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                     PNG_FILTER_TYPE_DEFAULT);
        png_set_compression_level(png, 6);
        png_write_info(png, info);
        png_write_image(png, rows.data());
        png_write_end(png, nullptr);
        // Set after the last libpng call, so a jump always finds it still false.
        ok = true;
    }
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may first fail here, as on a full disk, so this counts before the rename.
    ok = ok && std::fflush(file.get()) == 0;
    if (!ok && error.empty()) error = std::strerror(errno);
    file.reset();
    if (ok && std::rename(partial.c_str(), path.c_str()) != 0) {
        error = std::strerror(errno);
        ok = false;
    }
    if (!ok) std::remove(partial.c_str());
    return ok;
}

}  // namespace qb::platform
