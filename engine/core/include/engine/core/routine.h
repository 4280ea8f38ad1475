#pragma once
// Timed routines as C++20 coroutines. A routine is owned by a component and started with
// Component::startRoutine, which runs it at once up to its first wait:
//
//     qb::Routine Door::open() {
//         co_await qb::waitSeconds(1.f);        // game time: stands still while timeScale is 0
//         co_await qb::waitRealSeconds(0.25f);  // real time: passes while the game is stopped
//         co_await qb::nextFrame();
//         co_await qb::nextFixedStep();
//         auto ready = [this] { return isReady; };
//         co_await qb::waitUntil(ready);        // name a capturing lambda before awaiting it
//     }
//
// Every wait lasts at least until the next frame. Deactivating or destroying the owner's
// object stops its routines: their frames are destroyed, so a body never runs past a dead
// owner. g++ 12.2 destroys an aggregate temporary twice inside a co_await expression, so
// build capturing lambdas and other non-trivial values in a named variable first.

#include <cstdint>
#include <functional>
#include <utility>
#if __has_include(<coroutine>)
#include <coroutine>
namespace qb::coro {
using std::coroutine_handle;
using std::suspend_always;
}  // namespace qb::coro
#else
// The browser build's libc++ (emscripten 3.1.6) has coroutines only as experimental ones.
#include <experimental/coroutine>
namespace qb::coro {
using std::experimental::coroutine_handle;
using std::experimental::suspend_always;
}  // namespace qb::coro
#endif

namespace qb {

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, NextFixedStep, Until };

struct WaitRequest {
    WaitKind kind = WaitKind::None;
    double seconds = 0.0;  // for the two timed kinds: seconds to wait from the suspension
    std::function<bool()> condition;
};

class Routine {
  public:
    struct promise_type {
        WaitRequest wait;
        Routine get_return_object() {
            return Routine(coro::coroutine_handle<promise_type>::from_promise(*this));
        }
        coro::suspend_always initial_suspend() noexcept { return {}; }
        coro::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();  // logs the error; the routine ends
    };
    using Handle = coro::coroutine_handle<promise_type>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept {
        if (this != &other) {
            reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine over to the scheduler.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    void reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// Identifies one started routine; stays safe to use after the routine has ended.
struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

namespace detail {
struct SimpleWait {
    WaitKind kind;
    double seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wait = WaitRequest{kind, seconds, {}};
    }
    void await_resume() const noexcept {}
};

template <class Predicate>
struct UntilWait {
    Predicate predicate;
    bool await_ready() const { return predicate(); }
    void await_suspend(Routine::Handle h) {
        h.promise().wait = WaitRequest{WaitKind::Until, 0.0, std::move(predicate)};
    }
    void await_resume() const noexcept {}
};
}  // namespace detail

inline detail::SimpleWait waitSeconds(double seconds) {
    return {WaitKind::GameSeconds, seconds};
}
inline detail::SimpleWait waitRealSeconds(double seconds) {
    return {WaitKind::RealSeconds, seconds};
}
inline detail::SimpleWait nextFrame() {
    return {WaitKind::NextFrame, 0.0};
}
inline detail::SimpleWait nextFixedStep() {
    return {WaitKind::NextFixedStep, 0.0};
}
// Resumes in the first frame in which the condition holds (at once if it holds already).
template <class Predicate>
detail::UntilWait<Predicate> waitUntil(Predicate predicate) {
    return {std::move(predicate)};
}

}  // namespace qb
