#pragma once
// The preference keys of the two volumes, floats from 0 to 1, and what the sound settings
// read while a key has never been written.

namespace quibbo {

namespace keys {
inline constexpr const char* kMusicLevel = "Music-Level";
inline constexpr const char* kVolumeLevel = "Volume-Level";  // the effects
}  // namespace keys

inline constexpr float kUnsetVolume = 0.75f;

}  // namespace quibbo
