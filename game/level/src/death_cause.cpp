/*
 * Turns a cause of death into the line that the lose panel shows. The texts are literals, so
 * callers may keep the pointer but must not free it.
 */
#include "game/level/death_cause.h"

namespace quibbo {

const char* deathReason(DeathCause cause) {
    switch (cause) {
        case DeathCause::FellOff:
            return "Fell off the table!";
        case DeathCause::Hole:
            return "Down the hole!";
        case DeathCause::Whisk:
            return "Mind the whisk!";
        case DeathCause::Steam:
            return "Ouch, hot steam!";
        case DeathCause::Flames:
            return "Too hot!";
        case DeathCause::Ant:
            return "The ant got in the way!";
        case DeathCause::Knife:
            return "Chop! Mind the knife!";
        case DeathCause::Water:
            return "Splash! Into the sink!";
        case DeathCause::TooFewStars:
            return "Two stars open the cake";
    }
    // Reached by a value with no case above. With no default label, a compiler can warn about a
    // cause that was left out.
    return "";
}

}  // namespace quibbo
