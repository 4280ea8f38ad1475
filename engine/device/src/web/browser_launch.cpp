// A new tab, without a way back to the game's page (noopener); a blocked pop-up is one line.
#include "browser_launch.h"

#include <emscripten/emscripten.h>

#include "engine/core/log.h"

namespace qb {

void launchBrowser(const std::string& url) {
    const bool opened = EM_ASM_INT(
        {
            if (typeof window == 'undefined') return 0;
            return window.open(UTF8ToString($0), '_blank', 'noopener') ? 1 : 0;
        },
        url.c_str());
    if (!opened) log::error("Cannot open " + url + ": the browser did not open it");
}

}  // namespace qb
