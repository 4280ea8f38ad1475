#pragma once
// A buzz of the device for `milliseconds`, unless the player switched vibration off
// ("VibrationStatus" 0; on when missing). The device decides what a buzz is: a phone's motor,
// a game controller's rumble, or a log line.

namespace quibbo {

void vibrateIfAllowed(int milliseconds);

}  // namespace quibbo
