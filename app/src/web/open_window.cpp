// In the browser the platform is linked into the game: the window opens straight away.
#include "open_window.h"

namespace qb::app {

std::unique_ptr<platform::Platform> openWindow(const platform::WindowOptions& options,
                                               std::string& error) {
    return platform::Platform::open(options, error);
}

}  // namespace qb::app
