// Reachability as the browser sees it: navigator.onLine, asked each time as the interface list
// is on the desktop. Node, which has no navigator, counts as online.
#include <emscripten/emscripten.h>

#include "request_runner.h"

namespace qb::net {

bool platformReportsNetwork() {
    return EM_ASM_INT({
        return typeof navigator == 'undefined' || navigator.onLine == undefined || navigator.onLine;
    });
}

}  // namespace qb::net
