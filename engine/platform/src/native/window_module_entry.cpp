// The loadable module's one entry (window_module_entry.h).
#include "engine/platform/window_module_entry.h"

#include <type_traits>

// C linkage keeps the name unmangled for lookup. The caller owns the result; null means failure,
// explained in error.
extern "C" qb::platform::Platform* quibbo_open_window(const qb::platform::WindowOptions& options,
                                                      std::string& error) {
    return qb::platform::Platform::open(options, error).release();
}

// A changed signature stops the build here.
static_assert(std::is_same_v<decltype(&quibbo_open_window), qb::platform::OpenWindowFunction>,
              "the entry has the type the app looks it up with");
