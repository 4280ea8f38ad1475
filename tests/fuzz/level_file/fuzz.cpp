// The level file parser on any text: an error or a layout, never a crash.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/core/log.h"
#include "game/content/level_file_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (qb::log::setStderrLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    (void)quibbo::parseLevelFile(text, "fuzz.level");
    return 0;
}
