/*
 * Runs coroutines and delayed calls against the engine's clocks. A routine runs inside start up to
 * its first suspension; after that resumeFrame and resumeAfterFixedStep ask due whether its wait
 * is over, and resumeEntry continues it and records the next wait. Stopping and cancelling set
 * flags first, and the erasing comes later: routines go in sweep, calls at the end of resumeFrame.
 * That keeps indexes valid while a running body changes the lists.
 */
#include "engine/core/routine_scheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/log.h"
#include "engine/core/time.h"

namespace qb {

namespace {
// Waits compare accumulated float frame times; a hair of slack keeps "1 s of 1/60 s frames"
// from needing a 61st frame.
constexpr double kTimeSlack = 1e-6;
}  // namespace

// The bare throw rethrows the exception being handled, just to learn its type. Nothing escapes
// from here, so an error ends this one routine and the others go on; resumeEntry then finds the
// coroutine done and marks it stopped.
void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        log::error(std::string("Routine stopped by an error: ") + e.what());
    } catch (...) {
        log::error("Routine stopped by an unknown error");
    }
}

RoutineScheduler::~RoutineScheduler() {
    for (Entry& e : routines_) e.coroutine.destroy();
}

// Takes the coroutine over from `routine`; from here on sweep or the destructor destroys it. The
// result is an empty handle when there was no coroutine, or when the body finished or was stopped
// during its first run.
RoutineHandle RoutineScheduler::start(Handle owner, Routine routine, const Time& time) {
    Routine::Handle coroutine = routine.release();
    if (!coroutine) return {};
    const std::uint64_t id = nextId_++;
    routines_.push_back(Entry{id, owner, coroutine, {}, 0.0, time.frameCount, false});
    const std::size_t index = routines_.size() - 1;
    resumeEntry(index, time);
    // Read before sweep, which may erase this entry and shift the indexes.
    const bool running = !routines_[index].stopped;
    sweep();
    return running ? RoutineHandle{id} : RoutineHandle{};
}

// When a routine body calls this, even to stop itself, the sweep returns at once and the frame is
// destroyed by a later one.
void RoutineScheduler::stop(RoutineHandle handle) {
    for (Entry& e : routines_)
        if (e.id == handle.id) e.stopped = true;
    sweep();
}

void RoutineScheduler::stopAllOf(Handle owner) {
    for (Entry& e : routines_)
        if (e.owner == owner) e.stopped = true;
    // Calls are flagged only, since this may run from within a delayed call while resumeFrame
    // walks the list.
    for (Call& c : calls_)
        if (c.owner == owner) c.cancelled = true;
    sweep();
}

bool RoutineScheduler::isRunning(RoutineHandle handle) const {
    return std::any_of(routines_.begin(), routines_.end(),
                       [&](const Entry& e) { return e.id == handle.id && !e.stopped; });
}

void RoutineScheduler::invoke(Handle owner, std::string name, double dueGameTime,
                              std::function<void()> call) {
    calls_.push_back(Call{owner, std::move(name), dueGameTime, std::move(call), false});
}

void RoutineScheduler::cancelInvoke(Handle owner, std::string_view name) {
    for (Call& c : calls_)
        if (c.owner == owner && c.name == name) c.cancelled = true;
}

void RoutineScheduler::cancelAllInvokes(Handle owner) {
    for (Call& c : calls_)
        if (c.owner == owner) c.cancelled = true;
}

bool RoutineScheduler::isInvoking(Handle owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return c.owner == owner && c.name == name && !c.cancelled;
    });
}

// Turns the wait the body left in its promise into a fixed due time: with the game clock at 10, a
// wait of 2.5 game seconds is due at 12.5. The promise's wait is reset so that an old one cannot
// count again.
void RoutineScheduler::prepareWait(Entry& entry, const Time& time) {
    entry.wait = std::move(entry.coroutine.promise().wait);
    entry.coroutine.promise().wait = {};
    entry.suspendedFrame = time.frameCount;
    if (entry.wait.kind == WaitKind::GameSeconds) entry.dueTime = time.time + entry.wait.seconds;
    if (entry.wait.kind == WaitKind::RealSeconds)
        entry.dueTime = time.realtimeSinceStartup + entry.wait.seconds;
}

void RoutineScheduler::resumeEntry(std::size_t index, const Time& time) {
    // A count rather than a flag: a body may call start, which resumes another routine inside this
    // one, and sweep must hold off until the outermost has returned.
    ++resuming_;
    Routine::Handle coroutine = routines_[index].coroutine;
    // The body may start routines (routines_ grows, so no reference survives the call) or
    // stop them (only marked). Entries are erased only by sweep, so the index stays valid.
    coroutine.resume();
    --resuming_;
    Entry& entry = routines_[index];
    if (coroutine.done()) {
        entry.stopped = true;
        return;
    }
    prepareWait(entry, time);
}

bool RoutineScheduler::due(const Entry& e, const Time& time, bool fixedStep) const {
    if (e.stopped || !detail::resolve(e.owner)) return false;
    if (fixedStep) return e.wait.kind == WaitKind::NextFixedStep;
    // A routine suspended in frame 7 resumes in frame 8 at the earliest, even after a wait of 0
    // seconds. Fixed-step waits are answered above, so this does not hold them back.
    if (time.frameCount <= e.suspendedFrame) return false;
    switch (e.wait.kind) {
        case WaitKind::None:
        case WaitKind::NextFrame:
            return true;
        case WaitKind::GameSeconds:
            return time.time + kTimeSlack >= e.dueTime;
        case WaitKind::RealSeconds:
            return time.realtimeSinceStartup + kTimeSlack >= e.dueTime;
        case WaitKind::NextFixedStep:
            return false;
        case WaitKind::Until:
            // A missing condition counts as met.
            return !e.wait.condition || e.wait.condition();
    }
    return false;
}

void RoutineScheduler::resumeAfterFixedStep(const Time& time) {
    const std::size_t count = routines_.size();  // routines started now wait for the next step
    for (std::size_t i = 0; i < count; ++i)
        if (due(routines_[i], time, true)) resumeEntry(i, time);
    sweep();
}

void RoutineScheduler::resumeFrame(const Time& time) {
    for (auto& e : routines_)
        if (!detail::resolve(e.owner)) e.stopped = true;  // the owner died without stopping us
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i)
        if (due(routines_[i], time, false)) resumeEntry(i, time);

    // Delayed calls may add more calls; only those present now are considered.
    const std::size_t callCount = calls_.size();
    for (std::size_t i = 0; i < callCount; ++i) {
        if (calls_[i].cancelled || !detail::resolve(calls_[i].owner)) {
            calls_[i].cancelled = true;
            continue;
        }
        if (time.time + kTimeSlack < calls_[i].dueTime) continue;
        // Flagged and moved out before it runs: the call may add others and so reallocate calls_,
        // and it may schedule the same name again without the old entry showing in isInvoking.
        calls_[i].cancelled = true;
        std::function<void()> call = std::move(calls_[i].call);
        call();
    }
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
    sweep();
}

// Destroys the frames first and erases second, because the entry holds the handle needed to
// destroy the frame.
void RoutineScheduler::sweep() {
    if (resuming_ > 0) return;  // never destroy a frame that is running
    for (Entry& e : routines_)
        if (e.stopped) e.coroutine.destroy();
    std::erase_if(routines_, [](const Entry& e) { return e.stopped; });
}

}  // namespace qb
