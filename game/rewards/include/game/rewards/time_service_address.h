#pragma once
// Where the daily calendar asks the time: a build setting ("timeServiceUrl" in the settings
// file), given to the game by the app at start-up and read by the scenes that hold a calendar.

#include <string>

namespace quibbo {

// The local time service of tools/time_service on its default port.
inline constexpr const char* kDefaultTimeServiceUrl = "http://127.0.0.1:8645/MobileGames/time.php";

const std::string& timeServiceUrl();
void setTimeServiceUrl(std::string url);

}  // namespace quibbo
