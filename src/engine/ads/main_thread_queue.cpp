/*
 * Collects actions from several threads under a mutex and runs them in posting order on the thread
 * that calls runPending.
 */
#include "engine/ads/main_thread_queue.h"

#include <exception>
#include <utility>

namespace engine::ads {

void MainThreadQueue::post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(mutex_);
    actions_.push_back(std::move(action));
}

void MainThreadQueue::runPending(Log& log) {
    std::vector<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // The swap empties the queue in one step and lets the actions run unlocked, so an action
        // may itself call post without a deadlock.
        batch.swap(actions_);
    }
    for (auto& action : batch) {
        try {
            action();
        } catch (const std::exception& e) {
            log.fault("ads main-thread queue", e.what());
        }
    }
}

size_t MainThreadQueue::pending() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return actions_.size();
}

}  // namespace engine::ads
