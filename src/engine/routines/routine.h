// Timed routines: C++20 coroutines that run across frames. A function returning
// Routine starts suspended; Behaviour::startRoutine registers it with the scheduler
// and runs it at once up to its first `co_await wait(s)` or `co_await nextFrame()`.
// The scheduler owns the coroutine frame from then on and destroys it when the body
// ends, when it is stopped, or when its owner's object is deactivated or destroyed.
#pragma once

#include <exception>
#include <string>
#include <utility>

#include "engine/routines/coroutine_compat.h"

namespace engine {

struct RoutinePromise;

class Routine {
public:
    using promise_type = RoutinePromise;
    using Handle = coro::coroutine_handle<RoutinePromise>;

    Routine() = default;
    explicit Routine(Handle h) : handle_(h) {}
    Routine(Routine&& o) noexcept : handle_(std::exchange(o.handle_, {})) {}
    Routine& operator=(Routine&& o) noexcept {
        if (this != &o) { reset(); handle_ = std::exchange(o.handle_, {}); }
        return *this;
    }
    Routine(const Routine&) = delete;
    ~Routine() { reset(); }

    // Hands the coroutine frame over to its new owner (the scheduler).
    [[nodiscard]] Handle release() { return std::exchange(handle_, {}); }

private:
    void reset();
    Handle handle_{};
};

// What the routine is waiting for when suspended.
struct RoutinePromise {
    double wakeTime = 0;         // resume once game time reaches this
    uint64_t wakeFrame = 0;      // ... and not before this frame
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    coro::suspend_always initial_suspend() noexcept { return {}; }
    coro::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { error = std::current_exception(); }
};

inline void Routine::reset() {
    if (handle_) handle_.destroy();
    handle_ = {};
}

// The clock routines wait on; set by the scheduler before every resume.
struct RoutineClock {
    static inline double now = 0;
    static inline uint64_t frame = 0;
};

// `co_await wait(0.1f)`: resumes in the first frame at which 0.1 s of game time has
// passed since the wait began (never in the frame it began).
struct WaitSeconds {
    float seconds;
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wakeTime = RoutineClock::now + double(seconds);
        h.promise().wakeFrame = RoutineClock::frame + 1;
    }
    void await_resume() const noexcept {}
};

// `co_await nextFrame()`: resumes in the next frame.
struct WaitFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Routine::Handle h) const noexcept {
        h.promise().wakeTime = RoutineClock::now;
        h.promise().wakeFrame = RoutineClock::frame + 1;
    }
    void await_resume() const noexcept {}
};

inline WaitSeconds wait(float seconds) { return {seconds}; }
inline WaitFrame nextFrame() { return {}; }

}  // namespace engine
