/*
 * Formats the device's current date in its own time zone as year-month-day text, zero-padded.
 */
#include <ctime>

#include "game/rewards/ad_button.h"

namespace quibbo {

std::string deviceLocalDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[16];
    std::strftime(text, sizeof text, "%Y-%m-%d", &local);
    return text;
}

}  // namespace quibbo
