#include <ctime>
#include <iomanip>
#include <locale>
#include <sstream>

#include "game/rewards/ad_button.h"

namespace quibbo {

// The user's locale when the system has it; the classic one otherwise.
std::string deviceShortDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    std::ostringstream text;
    try {
        text.imbue(std::locale(""));
    } catch (const std::runtime_error&) {
        text.imbue(std::locale::classic());
    }
    text << std::put_time(&local, "%x");
    return text.str();
}

}  // namespace quibbo
