// The platform file of the advertising SDK: where the build has threads, callbacks run
// on one small worker thread, started with the first delivery; without threads they run
// in place. This is the only place in the SDK that asks which kind of build it is.
#include "engine/ads/callback_timer.h"

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)

namespace engine::ads {

std::unique_ptr<CallbackTimer> makeCallbackTimer(Log& log) { return std::make_unique<InPlaceTimer>(log); }

}  // namespace engine::ads

#else

#include <condition_variable>
#include <thread>

namespace engine::ads {

namespace {

class WorkerThreadTimer final : public CallbackTimer {
public:
    using CallbackTimer::CallbackTimer;
    ~WorkerThreadTimer() override {
        {
            std::lock_guard<std::mutex> lock(handoff_);
            stop_ = true;
        }
        wake_.notify_all();
        if (worker_.joinable()) worker_.join();
    }
    bool threaded() const override { return true; }

protected:
    void run(std::vector<std::function<void()>>& batch) override {
        std::unique_lock<std::mutex> lock(handoff_);
        if (!worker_.joinable()) worker_ = std::thread([this] { loop(); });
        batch_ = &batch;
        wake_.notify_all();
        finished_.wait(lock, [this] { return batch_ == nullptr; });
    }

private:
    void loop() {
        std::unique_lock<std::mutex> lock(handoff_);
        for (;;) {
            wake_.wait(lock, [this] { return stop_ || batch_ != nullptr; });
            if (!batch_) return;
            std::vector<std::function<void()>>* batch = batch_;
            lock.unlock();
            for (auto& callback : *batch) callback();
            lock.lock();
            batch_ = nullptr;
            finished_.notify_all();
        }
    }

    std::mutex handoff_;
    std::condition_variable wake_, finished_;
    std::vector<std::function<void()>>* batch_ = nullptr;
    bool stop_ = false;
    std::thread worker_;
};

}  // namespace

std::unique_ptr<CallbackTimer> makeCallbackTimer(Log& log) { return std::make_unique<WorkerThreadTimer>(log); }

}  // namespace engine::ads

#endif
