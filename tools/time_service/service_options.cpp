/*
 * Turns command-line arguments into options or an error message. Arguments are taken left to right
 * as flag and value pairs, numbers and times are checked as they are stored, and the first problem
 * ends the parse. The options can already hold the rejected value by then, so look at the error
 * before using them.
 */
#include "service_options.h"

#include <charconv>
#include <cstdio>

namespace time_service {

namespace {
template <class Number>
bool read(const std::string& text, Number& out) {
    const char* end = text.data() + text.size();
    auto [stop, error] = std::from_chars(text.data(), end, out);
    // The number must fill the whole text: "80x" stops at the x and fails.
    return error == std::errc() && stop == end;
}

bool validTime(const std::string& text) {
    int y, mo, d, h, mi, s;
    char tail;
    // The %c matches only when something follows the seconds, making the count 7, so exactly 6
    // means no trailing text.
    return std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%c", &y, &mo, &d, &h, &mi, &s,
                       &tail) == 6;
}
}  // namespace

const char* usage() {
    return "usage: time_service [--port N] [--fake-time \"YYYY-MM-DD HH:MM:SS\"] "
           "[--offset-hours H] [--delay-ms N] [--status CODE] [--body TEXT] "
           "[--repeat-body N] [--help]\n";
}

Parsed parseOptions(const std::vector<std::string>& args) {
    Parsed parsed;
    Options& o = parsed.options;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& flag = args[i];
        if (flag == "--help") {
            o.help = true;
            return parsed;
        }
        // Tested before the flag is recognised, so an unknown flag in last place also "needs a
        // value".
        if (i + 1 >= args.size()) {
            parsed.error = flag + " needs a value";
            return parsed;
        }
        // Moves i past the value, so "--body --help" sets the body to "--help".
        const std::string& value = args[++i];
        bool good = true;
        if (flag == "--port") {
            good = read(value, o.port) && o.port >= 0 && o.port <= 65535;
        } else if (flag == "--fake-time") {
            good = validTime(value);
            o.fakeTime = value;
        } else if (flag == "--offset-hours")
            good = read(value, o.offsetHours);
        else if (flag == "--delay-ms")
            good = read(value, o.delayMs) && o.delayMs >= 0;
        else if (flag == "--status")
            good = read(value, o.status) && o.status >= 100 && o.status <= 599;
        else if (flag == "--body")
            o.body = value;
        else if (flag == "--repeat-body")
            good = read(value, o.repeatBody) && o.repeatBody >= 1;
        else {
            parsed.error = "unknown option " + flag;
            return parsed;
        }
        if (!good) {
            parsed.error = "bad value for " + flag + ": " + value;
            return parsed;
        }
    }
    return parsed;
}

}  // namespace time_service
