#pragma once
// The numbers that shape the runner's track, as pure functions.

namespace quibbo {

// MaxObjectsPerLayer of generated layer n (1-based): 2 up to 4, then growing every five
// layers (4, 5, 7, 8, 10, 12, 13, 14) up to 15 from 45 on; the multiples of 5 up to 40 take 15.
int maxObjectsForLayer(int n);

// The least number of side obstacles a layer with that maximum holds: max x 0.7 in single
// precision, to the nearest, halves to even (5 -> 4, 15 -> 10).
int lowerObjectBound(int maxObjects);

}  // namespace quibbo
