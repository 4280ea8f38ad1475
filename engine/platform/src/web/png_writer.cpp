// The browser build has no libpng: a page's picture is taken by the browser itself (the
// Chromium tests take theirs so), and a file written here would stay inside the page.
#include "png_writer.h"

namespace qb::platform {

bool writePng(const std::string&, int, int, const std::vector<std::uint8_t>&, std::string& error) {
    error = "the browser build writes no PNG files; take the picture with the browser";
    return false;
}

}  // namespace qb::platform
