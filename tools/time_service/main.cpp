// time_service: answers GET /MobileGames/time.php on the loopback interface with the date and
// time as "YYYY-MM-DD HH:MM:SS" (universal time, or the fake time, plus the offset), for the
// daily calendar to be played and tested against. Options shape failures: a delay, a status,
// a body that is not a time.
#include <httplib.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <iostream>
#include <string>
#include <thread>

#include "service_options.h"

namespace {

std::time_t startingTime(const time_service::Options& o) {
    if (!o.fakeTime) return std::time(nullptr);
    std::tm t{};
    std::sscanf(o.fakeTime->c_str(), "%4d-%2d-%2d %2d:%2d:%2d", &t.tm_year, &t.tm_mon, &t.tm_mday,
                &t.tm_hour, &t.tm_min, &t.tm_sec);
    t.tm_year -= 1900;
    t.tm_mon -= 1;
    return timegm(&t);
}

std::string timeText(const time_service::Options& o) {
    const std::time_t when = startingTime(o) + static_cast<std::time_t>(o.offsetHours * 3600.0);
    std::tm t{};
    gmtime_r(&when, &t);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H:%M:%S", &t);
    return text;
}

std::string answer(const time_service::Options& o) {
    if (!o.body) return timeText(o);
    std::string body;
    for (int i = 0; i < o.repeatBody; ++i) body += *o.body;
    return body;
}

}  // namespace

int main(int argc, char** argv) {
    const time_service::Parsed parsed =
        time_service::parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.error.empty()) {
        std::cerr << "time_service: " << parsed.error << "\n" << time_service::usage();
        return 2;
    }
    const time_service::Options options = parsed.options;
    if (options.help) {
        std::cout << time_service::usage();
        return 0;
    }

    httplib::Server server;
    // httplib's default adds SO_REUSEPORT, which lets a second service bind the same port and
    // take half of the requests; SO_REUSEADDR alone still allows a restart at once.
    server.set_socket_options([](socket_t sock) {
        const int yes = 1;
        setsockopt(sock, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    server.Get("/MobileGames/time.php",
               [&options](const httplib::Request&, httplib::Response& res) {
                   if (options.delayMs > 0)
                       std::this_thread::sleep_for(std::chrono::milliseconds(options.delayMs));
                   res.status = options.status;
                   // The browser build asks from its page's origin: any page may read the time.
                   res.set_header("Access-Control-Allow-Origin", "*");
                   res.set_content(answer(options), "text/plain");
               });
    int port = options.port;
    const bool bound = port == 0 ? (port = server.bind_to_any_port("127.0.0.1")) > 0
                                 : server.bind_to_port("127.0.0.1", port);
    if (!bound) {
        std::cerr << "time_service: cannot listen on 127.0.0.1:" << options.port << "\n";
        return 1;
    }
    std::cout << "listening on 127.0.0.1:" << port << std::endl;
    return server.listen_after_bind() ? 0 : 1;
}
