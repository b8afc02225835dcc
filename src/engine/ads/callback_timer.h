// The advertising SDK's callback thread. The simulated network's answers fall due on the
// game's clock, so a run is the same every time; when a frame begins, every answer due
// by then is delivered on the callback thread (natively a small worker thread, in a
// build without threads in place on the caller's thread). deliverDue returns once they
// have all run, so whatever they posted is in the main-thread queue before the frame
// goes on.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace engine::ads {

class CallbackTimer {
public:
    // `log` must outlive the timer; it receives callbacks that throw.
    explicit CallbackTimer(Log& log) : log_(log) {}
    virtual ~CallbackTimer() = default;
    CallbackTimer(const CallbackTimer&) = delete;
    CallbackTimer& operator=(const CallbackTimer&) = delete;

    // Any thread. Callbacks due at the same time run in the order they were scheduled.
    void schedule(double dueTime, std::function<void()> callback);
    // Main thread: runs every callback due by `now` on the callback thread and returns
    // when they have run. Callbacks scheduled meanwhile wait for the next delivery.
    void deliverDue(double now);
    // Any thread.
    size_t scheduled() const;
    // True when callbacks run on a thread of their own.
    virtual bool threaded() const = 0;

protected:
    // Runs the batch on the callback thread and returns once it has run.
    virtual void run(std::vector<std::function<void()>>& batch) = 0;

private:
    struct Entry {
        double due;
        uint64_t order;
        std::function<void()> callback;
    };
    Log& log_;
    mutable std::mutex mutex_;
    std::vector<Entry> entries_;
    uint64_t nextOrder_ = 0;
};

// Runs the callbacks on the thread that delivers them: the form for builds without threads.
class InPlaceTimer final : public CallbackTimer {
public:
    using CallbackTimer::CallbackTimer;
    bool threaded() const override { return false; }

protected:
    void run(std::vector<std::function<void()>>& batch) override;
};

// The platform's form: a worker thread where threads exist, an InPlaceTimer otherwise.
std::unique_ptr<CallbackTimer> makeCallbackTimer(Log& log);

}  // namespace engine::ads
