#pragma once
// --debug-crash: ends the process the way a real crash would, so a person or a test can check
// the crash report it leaves.

#include <string>

namespace qb::app {

[[noreturn]] void crashOnPurpose(const std::string& kind);  // "signal" or "exception"

}  // namespace qb::app
