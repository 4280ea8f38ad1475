#pragma once
// Preference keys that the menus own ("VibrationStatus", which play also reads, is in
// game/progress/saved_state.h).

#include "game/progress/saved_state.h"

namespace quibbo::keys {
inline constexpr const char* kFirstTimePlay = "FirstTimePlay";  // 1 once play was pressed
}  // namespace quibbo::keys
