/*
 * Hides the no-internet panel on request; an unset panel is ignored.
 */
#include "game/menus/close.h"

namespace quibbo {

void Close::CloseNoInternetPanel() {
    if (noInternetPanel) noInternetPanel->setActive(false);
}

}  // namespace quibbo
