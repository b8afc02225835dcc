/*
 * Holds callbacks until their due time on the clock the caller passes in, then runs them as one
 * batch. Scheduling adds an entry under the mutex; a delivery moves the due entries out, sorts
 * them, wraps each one and hands the batch to run, which each kind of timer supplies.
 */
#include "engine/ads/callback_timer.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace engine::ads {

void CallbackTimer::schedule(double dueTime, std::function<void()> callback) {
    std::lock_guard<std::mutex> lock(mutex_);
    entries_.push_back({dueTime, nextOrder_++, std::move(callback)});
}

void CallbackTimer::deliverDue(double now) {
    std::vector<Entry> due;
    {
        std::lock_guard<std::mutex> lock(mutex_);
        // Entries that must wait move to the front and the due ones follow from split: with now =
        // 2, dues of 1, 3 and 2 leave 3 behind and take 1 and 2.
        auto split = std::stable_partition(entries_.begin(), entries_.end(), [now](const Entry& e) { return e.due > now; });
        due.assign(std::make_move_iterator(split), std::make_move_iterator(entries_.end()));
        entries_.erase(split, entries_.end());
    }
    if (due.empty()) return;
    std::sort(due.begin(), due.end(), [](const Entry& a, const Entry& b) {
        return a.due != b.due ? a.due < b.due : a.order < b.order;
    });
    std::vector<std::function<void()>> batch;
    batch.reserve(due.size());
    for (Entry& e : due)
        batch.push_back([this, callback = std::move(e.callback)] {
            // Caught around each callback, so the rest of the batch still runs and the exception
            // does not leave the worker thread, which would end the program.
            try {
                callback();
            } catch (const std::exception& error) {
                log_.fault("ads callback", error.what());
            }
        });
    // The mutex is free by now, so a callback may call schedule without a deadlock.
    run(batch);
}

size_t CallbackTimer::scheduled() const {
    std::lock_guard<std::mutex> lock(mutex_);
    return entries_.size();
}

void InPlaceTimer::run(std::vector<std::function<void()>>& batch) {
    for (auto& callback : batch) callback();
}

}  // namespace engine::ads
