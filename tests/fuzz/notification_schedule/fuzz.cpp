// The notification schedule file on any text: an error or a schedule that writes out and reads
// back without error; never an exception or a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/notifications/schedule_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const qb::ScheduleParse parsed = qb::parseScheduleText(text);
    if (!parsed.error.empty()) return 0;
    if (!qb::parseScheduleText(qb::writeScheduleText(parsed.schedule)).error.empty()) std::abort();
    return 0;
}
