// The stored "NextRewardTime" code on any 64 bits: a date and time whose code reads back the
// same, or nothing; never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/rewards/date_time.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::int64_t code = 0;
    std::memcpy(&code, data, size < sizeof code ? size : sizeof code);
    const std::optional<quibbo::DateTime> time = quibbo::fromBinary(code);
    if (!time) return 0;
    const std::optional<quibbo::DateTime> again = quibbo::fromBinary(quibbo::toBinary(*time));
    if (!again || again->ticks != time->ticks || again->kind != time->kind) std::abort();
    (void)quibbo::countdownText(time->ticks);
    return 0;
}
