/*
 * Switches between two optional panels, turning one off before the other on.
 */
#include "game/services/your_script_name.h"

namespace quibbo {

void YourScriptName::ExitAds() {
    if (notEnoughCoins) notEnoughCoins->setActive(false);
    if (youLosePanel) youLosePanel->setActive(true);
}

}  // namespace quibbo
