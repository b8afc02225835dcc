/*
 * Collects lines under one mutex into two buffers: all_ keeps recent history for searching, while
 * pending_ holds what drain() has not yet handed over.
 */
#include "engine/core/log.h"

#include <cstdio>

namespace engine {

void Log::info(const std::string& line) { write(line); }
void Log::warn(const std::string& line) { write("warning: " + line); }
void Log::fault(const std::string& where, const std::string& what) { write("scene fault: " + where + ": " + what); }

void Log::write(std::string line) {
    std::lock_guard lock(mutex_);
    if (echo_) std::fprintf(stderr, "%s\n", line.c_str());
    all_.push_back(line);
    // Past 10000 lines the oldest 5000 go at once, so 10001 become 5001, and all() and contains()
    // see only what is left.
    if (all_.size() > 10000) all_.erase(all_.begin(), all_.begin() + 5000);
    pending_.push_back(std::move(line));
    if (pending_.size() > 10000) pending_.erase(pending_.begin(), pending_.begin() + 5000);
}

std::vector<std::string> Log::drain() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    out.swap(pending_);
    return out;
}

std::vector<std::string> Log::all() const {
    std::lock_guard lock(mutex_);
    return all_;
}

bool Log::contains(const std::string& fragment) const {
    std::lock_guard lock(mutex_);
    for (const auto& l : all_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace engine
