/*
 * Checks a JSON object of screen insets side by side and hands the result over only when all of it
 * is good. The returned text is the error, and an empty one means success.
 */
#include "settings_safe_area.h"

#include <cmath>
#include <nlohmann/json.hpp>

namespace qb::app {

namespace {
constexpr double kLargestInset = 10000.0;
}

std::string parseSafeArea(const nlohmann::json& value, SafeAreaInsets& insets) {
    if (!value.is_object()) return "safeArea must be an object with top, bottom, left and right";
    // Sides missing from the JSON keep the defaults of this fresh value, not what the caller's
    // insets held before.
    SafeAreaInsets parsed;
    const std::pair<const char*, float*> sides[] = {{"top", &parsed.top},
                                                    {"bottom", &parsed.bottom},
                                                    {"left", &parsed.left},
                                                    {"right", &parsed.right}};
    for (const auto& [key, side] : value.items()) {
        float* target = nullptr;
        for (const auto& [name, field] : sides)
            if (key == name) target = field;
        if (!target) return "safeArea has no side '" + key + "' (top, bottom, left, right)";
        // The type test must come first, because get<double>() throws on a string. Both 0 and
        // 10000 are accepted.
        if (!side.is_number() || !std::isfinite(side.get<double>()) || side.get<double>() < 0.0 ||
            side.get<double>() > kLargestInset)
            return "safeArea." + key + " must be a number of pixels from 0 to 10000";
        *target = side.get<float>();
    }
    insets = parsed;
    return "";
}

}  // namespace qb::app
