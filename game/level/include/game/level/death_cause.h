#pragma once
// What ended an attempt, as decided where it happened (the hazard's volume, the floor that
// catches a fall, the cake), carried through GameManager::viewYouLosePanel to the lose panel.

namespace quibbo {

enum class DeathCause {
    FellOff,      // rolled off the table's edge
    Hole,         // dropped through a hole in the table
    Whisk,        // a mixer's spinning whisk
    Steam,        // a kettle's steam
    Flames,       // a burner's flames
    Ant,          // a patrolling ant
    Knife,        // a knife's cleaver
    Water,        // a sink of water
    TooFewStars,  // reached the cake with fewer than two stars
};

// The lose panel's line for it: short, friendly, one glance.
const char* deathReason(DeathCause cause);

}  // namespace quibbo
