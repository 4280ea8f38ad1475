// A time service's answer on any text: a date and time that round-trips through the stored
// code, or nothing; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "game/rewards/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const std::optional<quibbo::DateTime> time = quibbo::parseDateTime(text);
    if (!time) return 0;
    const std::optional<quibbo::DateTime> back = quibbo::fromBinary(quibbo::toBinary(*time));
    if (!back || back->ticks != time->ticks) std::abort();
    (void)time->text();
    return 0;
}
