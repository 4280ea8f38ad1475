/*
 * Counts the shown stars up from 0 to the sum earned over all levels, then plays the sparkles and
 * the fanfare. Enabling the object starts it, and the home button stays hidden until the count is
 * done.
 */
#include "game/level/finale.h"

#include <algorithm>
#include <string>

#include "engine/core/engine.h"
#include "engine/prefs/prefs_system.h"
#include "game/progress/stored_numbers.h"

namespace quibbo {

int Finale::starsEarned() {
    qb::Prefs& store = qb::prefs();
    int stars = 0;
    for (int level = 1; level <= kLastLevel; ++level) stars += readLevelStars(store, level);
    return stars;
}

int Finale::starsThereAre() {
    return kLastLevel * kMostStars;
}

void Finale::onEnable() {
    if (homeButton) homeButton->setActive(false);
    show(0);
    startRoutine(countUp());
}

qb::Routine Finale::countUp() {
    const int stars = starsEarned();
    float elapsed = 0.f;
    while (elapsed < countSeconds) {
        // The cast rounds down: 45 stars after 1 of 2 seconds show as 22. A countSeconds of 0
        // skips the loop, so nothing is divided by it.
        show(static_cast<int>(static_cast<float>(stars) * elapsed / countSeconds));
        co_await qb::nextFrame();
        // Unscaled time keeps the count moving while timeScale is 0.
        elapsed += engine().time().unscaledDeltaTime;
    }
    show(stars);
    if (sparkles) sparkles->play();
    if (fanfare) fanfare->play();
    if (homeButton) homeButton->setActive(true);
}

void Finale::show(int stars) {
    if (starsText)
        starsText->text = std::to_string(stars) + " / " + std::to_string(starsThereAre());
}

}  // namespace quibbo
