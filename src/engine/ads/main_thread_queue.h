// The advertising SDK's main-thread queue: any thread posts an action, the World runs
// them on the main thread at the start of the next frame, oldest first. This is how an
// answer that arrives on the SDK's callback thread reaches the game's objects safely.
#pragma once

#include <functional>
#include <mutex>
#include <vector>

#include "engine/core/log.h"

namespace engine::ads {

class MainThreadQueue {
public:
    // Any thread.
    void post(std::function<void()> action);
    // Main thread only: runs the actions posted before this call; actions they post wait
    // for the next run. An action that throws is logged and the rest still run.
    void runPending(Log& log);
    // Any thread.
    size_t pending() const;

private:
    mutable std::mutex mutex_;
    std::vector<std::function<void()>> actions_;
};

}  // namespace engine::ads
