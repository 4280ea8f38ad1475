#pragma once
// The "safeArea" setting: {"top": 88, "bottom": 68, "left": 0, "right": 0}, insets in pixels
// that simulate a phone's notch and home bar so layouts can be checked on a desktop. Every
// side may be left out (0); a side that is not a number from 0 to 10000 is an error.

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "engine/ui/ui_system.h"

namespace qb::app {

// Empty when `value` was good (then `insets` holds it), else what is wrong with it.
std::string parseSafeArea(const nlohmann::json& value, SafeAreaInsets& insets);

}  // namespace qb::app
