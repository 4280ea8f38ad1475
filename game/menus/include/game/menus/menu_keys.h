#pragma once
// Preference keys that the menus own.

namespace quibbo::keys {
inline constexpr const char* kFirstTimePlay = "FirstTimePlay";      // 1 once play was pressed
inline constexpr const char* kVibrationStatus = "VibrationStatus";  // 1 on, 0 off
}  // namespace quibbo::keys
