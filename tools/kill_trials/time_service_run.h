#pragma once
// The local time service (build/tools/time_service, beside the kill trials) run for the whole
// trials at a fixed fake time, so the daily reward's next time is the same in every run.

#include <sys/types.h>

#include <string>

namespace qb::tools {

class TimeServiceRun {
  public:
    // Started on a free loopback port; url() is empty when it could not start.
    TimeServiceRun(const std::string& binary, const std::string& fakeTime);
    ~TimeServiceRun();
    TimeServiceRun(const TimeServiceRun&) = delete;
    TimeServiceRun& operator=(const TimeServiceRun&) = delete;

    const std::string& url() const { return url_; }

  private:
    pid_t pid_ = -1;
    std::string url_;
};

}  // namespace qb::tools
