// Crash reports in the browser go to its console: a page has no folder a player would look in,
// and a trap in the WebAssembly is reported there by the runtime already, with its stack. An
// uncaught exception is named first, with the version, then ends the run as it would anywhere.
#include <emscripten/emscripten.h>

#include <cstdlib>
#include <exception>
#include <string>

#include "engine/device/crash_reports.h"

namespace qb {

namespace {
std::string header;

void onTerminate() {
    std::string cause = "terminate without an exception";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            cause = std::string("uncaught exception: ") + e.what();
        } catch (...) {
            cause = "uncaught exception of an unknown type";
        }
    }
    emscripten_log(EM_LOG_ERROR | EM_LOG_C_STACK, "%s%s", header.c_str(), cause.c_str());
    std::abort();
}
}  // namespace

void startCrashReports(const std::filesystem::path&, const std::string& version) {
    header = "Quibbo crash report, version " + version + ": ";
    std::set_terminate(onTerminate);
}

}  // namespace qb
