#include "game/runner/layer_schedule.h"

#include <cmath>

namespace quibbo {

int maxObjectsForLayer(int n) {
    if (n <= 4) return 2;
    if (n % 5 == 0 && n <= 40) return 15;
    if (n <= 9) return 4;
    if (n <= 14) return 5;
    if (n <= 19) return 7;
    if (n <= 24) return 8;
    if (n <= 29) return 10;
    if (n <= 34) return 12;
    if (n <= 39) return 13;
    if (n <= 44) return 14;
    return 15;
}

int lowerObjectBound(int maxObjects) {
    // nearbyint rounds halves to even in the default rounding mode.
    return static_cast<int>(std::nearbyint(static_cast<float>(maxObjects) * 0.7f));
}

}  // namespace quibbo
