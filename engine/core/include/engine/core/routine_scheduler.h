#pragma once
// Keeps started routines and named delayed calls until they are due. Owned by the Engine;
// components reach it through Component::startRoutine and Component::invoke.

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/routine.h"

namespace qb {

struct Time;

class RoutineScheduler {
  public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    RoutineHandle start(Handle owner, Routine routine, const Time& time);
    void stop(RoutineHandle handle);
    void stopAllOf(Handle owner);
    bool isRunning(RoutineHandle handle) const;
    std::size_t runningCount() const { return routines_.size(); }

    void invoke(Handle owner, std::string name, double dueGameTime, std::function<void()> call);
    void cancelInvoke(Handle owner, std::string_view name);
    void cancelAllInvokes(Handle owner);
    bool isInvoking(Handle owner, std::string_view name) const;

    // Resumes what is due: after each fixed step, and once a frame after update.
    void resumeAfterFixedStep(const Time& time);
    void resumeFrame(const Time& time);

  private:
    struct Entry {
        std::uint64_t id;
        Handle owner;
        Routine::Handle coroutine;
        WaitRequest wait;
        double dueTime = 0.0;             // game or real seconds, for the timed kinds
        std::int64_t suspendedFrame = 0;  // a wait lasts at least until a later frame
        bool stopped = false;
    };
    struct Call {
        Handle owner;
        std::string name;
        double dueTime;
        std::function<void()> call;
        bool cancelled = false;
    };
    void resumeEntry(std::size_t index, const Time& time);
    void prepareWait(Entry& entry, const Time& time);
    bool due(const Entry& entry, const Time& time, bool fixedStep) const;
    void sweep();

    std::vector<Entry> routines_;
    std::vector<Call> calls_;
    std::uint64_t nextId_ = 1;
    int resuming_ = 0;  // while > 0, finished entries are only marked, then swept
};

}  // namespace qb
