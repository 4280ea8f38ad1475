#pragma once
// The calendar's tests start the local time service the engine's web tests use.

#include "support/time_service_process.h"

namespace quibbo::test {
using qb::test::refusedUrl;
using qb::test::TimeServiceProcess;
}  // namespace quibbo::test
