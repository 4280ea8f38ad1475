// Crash reports. Sections: the prepared texts; async-signal-safe writing (digits, the UTC date,
// the report); the signal and terminate handlers. The next start's announcement is in
// crash_report_notice.cpp.

#include "engine/device/crash_reports.h"

#include <execinfo.h>
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <csignal>
#include <cstring>
#include <ctime>
#include <exception>
#include <vector>

#include "engine/core/log.h"
#include "engine/core/regular_file.h"

namespace qb {

namespace {

// ---- prepared at launch, read by the handler

constexpr std::size_t kTextSize = 4096;
char folderText[kTextSize];
char headerText[kTextSize];
char causeText[kTextSize];  // an uncaught exception's message, set before the report
volatile std::sig_atomic_t reporting = 0;
constexpr int kSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};

void copyText(char* to, const std::string& from) {
    const std::size_t n = std::min(from.size(), kTextSize - 1);
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

// ---- async-signal-safe writing

// False when not all of it was written (a full disk).
bool put(int fd, const char* text) {
    std::size_t left = std::strlen(text);
    while (left > 0) {
        const ssize_t n = ::write(fd, text, left);
        if (n <= 0) return false;
        text += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

// Writes `value` with at least `width` digits at `out`; returns the end.
char* digits(char* out, long value, int width) {
    char reversed[24];
    int n = 0;
    do {
        reversed[n++] = static_cast<char>('0' + value % 10);
        value /= 10;
    } while (value > 0 && n < 20);
    while (n < width) reversed[n++] = '0';
    while (n > 0) *out++ = reversed[--n];
    *out = '\0';
    return out;
}

struct UtcDate {
    long year, month, day, hour, minute, second;
};

// The civil date of a Unix time, by arithmetic only (gmtime may take locks).
UtcDate utcDate(long t) {
    long days = t / 86400, rest = t % 86400;
    days += 719468;
    const long era = days / 146097;
    const long doe = days - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const long d = doy - (153 * mp + 2) / 5 + 1;
    const long m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2), m, d, rest / 3600, rest % 3600 / 60, rest % 60};
}

// "2026-12-24 17:05:09" for the report, "20261224-170509" for its file name; a separator of 0
// is left out.
char* writeDate(char* out, const UtcDate& at, char dateSeparator, char middle, char timeSeparator) {
    const auto separate = [&out](char c) {
        if (c) *out++ = c;
    };
    out = digits(out, at.year, 4);
    separate(dateSeparator);
    out = digits(out, at.month, 2);
    separate(dateSeparator);
    out = digits(out, at.day, 2);
    separate(middle);
    out = digits(out, at.hour, 2);
    separate(timeSeparator);
    out = digits(out, at.minute, 2);
    separate(timeSeparator);
    return digits(out, at.second, 2);
}

const char* signalName(int signal) {
    switch (signal) {
        case SIGSEGV:
            return "SIGSEGV (a bad memory access)";
        case SIGBUS:
            return "SIGBUS (a bad memory access)";
        case SIGFPE:
            return "SIGFPE (an arithmetic fault)";
        case SIGILL:
            return "SIGILL (an illegal instruction)";
        case SIGABRT:
            return "SIGABRT (the program aborted)";
        default:
            return "a fatal signal";
    }
}

void writeReport(const char* cause) {
    const UtcDate at = utcDate(static_cast<long>(::time(nullptr)));
    char path[kTextSize + 64];
    char* p = path;
    for (const char* c = folderText; *c && p < path + kTextSize; ++c) *p++ = *c;
    const char* name = "/crash-";
    while (*name) *p++ = *name++;
    p = writeDate(p, at, 0, '-', 0);
    *p++ = '-';
    p = digits(p, static_cast<long>(::getpid()), 1);
    // Written under a name no start announces, and given its own only once every write went
    // through: a full disk leaves no empty or cut report to announce.
    char partial[sizeof path];
    std::memcpy(p, ".partial", 9);
    std::memcpy(partial, path, sizeof path);
    std::memcpy(p, ".txt", 5);

    const int fd = ::open(partial, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    char time[64];
    std::memcpy(writeDate(time, at, '-', ' ', ':'), " UTC\n", 6);
    bool written = fd >= 0 && put(fd, headerText) && put(fd, "time: ") && put(fd, time) &&
                   put(fd, "cause: ") && put(fd, cause) && put(fd, "\nback-trace:\n");
    if (written) {
        void* frames[64];
        const int count = ::backtrace(frames, 64);
        // backtrace_symbols_fd says nothing of its writes: the file must have grown.
        const off_t before = ::lseek(fd, 0, SEEK_CUR);
        ::backtrace_symbols_fd(frames, count, fd);
        written = count == 0 || ::lseek(fd, 0, SEEK_CUR) > before;
    }
    if (fd >= 0) written = ::close(fd) == 0 && written;
    written = written && ::rename(partial, path) == 0;
    if (!written) {
        ::unlink(partial);
        put(STDERR_FILENO, "Quibbo crashed, and the crash report could not be written\n");
        return;
    }
    put(STDERR_FILENO, "Quibbo crashed; a report is in ");
    put(STDERR_FILENO, path);
    put(STDERR_FILENO, "\n");
}

// ---- handlers

void onFatalSignal(int signal) {
    if (!reporting) {
        reporting = 1;
        char cause[128] = "signal ";
        char* end = digits(cause + std::strlen(cause), signal, 1);
        *end++ = ' ';
        std::strcpy(end, signalName(signal));
        writeReport(cause);
    }
    // Die of the same signal, so the parent sees what happened.
    std::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onTerminate() {
    std::string cause = "an uncaught exception";
    if (const std::exception_ptr current = std::current_exception()) {
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& e) {
            cause += ": " + std::string(e.what());
        } catch (...) {
            cause += " that is not a std::exception";
        }
    }
    copyText(causeText, cause);
    reporting = 1;
    writeReport(causeText);
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

}  // namespace

void startCrashReports(const std::filesystem::path& folder, const std::string& version) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        log::warning("Crash reports: cannot make " + folder.string() + ": " + ec.message());
        return;
    }
    copyText(folderText, folder.string());
    copyText(headerText, "Quibbo crash report\nversion: " + version + "\n");

    // backtrace() loads its unwinder on first use, which may allocate: do that now, not in the
    // handler.
    void* warmUp[1];
    ::backtrace(warmUp, 1);

    // An alternate stack, so a stack overflow can still be reported.
    static std::vector<char> alternateStack(64 * 1024);
    stack_t stack{};
    stack.ss_sp = alternateStack.data();
    stack.ss_size = alternateStack.size();
    ::sigaltstack(&stack, nullptr);

    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    action.sa_flags = SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signal : kSignals) ::sigaction(signal, &action, nullptr);
    std::set_terminate(onTerminate);
}

}  // namespace qb
