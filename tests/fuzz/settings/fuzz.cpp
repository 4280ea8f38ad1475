// The settings file on any text: an error or settings in range, never an exception.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/log.h"
#include "settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const bool quiet = (qb::log::setStderrLevel(qb::LogLevel::Error), true);
    (void)quiet;
    const std::string text(reinterpret_cast<const char*>(data), size);
    const qb::app::SettingsResult result = qb::app::parseSettings(text, "fuzz.json");
    if (result.settings.targetFrameRate < 1) std::abort();
    return 0;
}
