#pragma once
// The first-run defaults: "Current_Level_Number" 1, "Score" 0, both volumes 0.5, "Coins" the
// coin balance (50 for a new player) and "VibrationStatus" 1, each written only when missing and
// none saved at once. The start scene writes them on every visit; a run that starts elsewhere (a
// level or scene chosen on the command line) writes them first, so a reward earned there adds to 50
// and not to nothing.

namespace quibbo {

void writeFirstRunDefaults();

}  // namespace quibbo
