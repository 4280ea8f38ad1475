#pragma once
// Crash reports, kept on this machine and never sent. startCrashReports, called once at launch,
// installs a handler for the fatal signals (SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT) and for
// an uncaught exception: it writes "crash-<UTC time>-<pid>.txt" in `folder` with the version,
// the time, the signal or the exception and a back-trace with the symbols the platform can name
// (backtrace_symbols_fd), then lets the process die as it would have. The signal handler does
// only async-signal-safe work: everything it writes but the time and the trace is prepared here.
//
// announceCrashReports, at the next start, says in one log line that reports have appeared
// since the last start (a marker file in the folder remembers which were announced).

#include <filesystem>
#include <string>

namespace qb {

void startCrashReports(const std::filesystem::path& folder, const std::string& version);

// The reports not announced before; logs "Crash report from an earlier run: <newest>" (with
// their count when there are several) when there are any.
int announceCrashReports(const std::filesystem::path& folder);

}  // namespace qb
