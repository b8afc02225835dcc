// The engine's log: every line goes to stderr (unless silenced) and into a buffer that
// the automation interface drains. Thread-safe, because the simulated ad network logs
// from its worker thread.
#pragma once

#include <mutex>
#include <string>
#include <vector>

namespace engine {

class Log {
public:
    void info(const std::string& line);
    void warn(const std::string& line);
    // A fault of the scene: `where` names the object path and operation.
    void fault(const std::string& where, const std::string& what);

    // Returns and forgets every line written since the last call.
    std::vector<std::string> drain();
    // Every line ever written, for tests.
    std::vector<std::string> all() const;
    bool contains(const std::string& fragment) const;

    void setEcho(bool toStderr) { echo_ = toStderr; }

private:
    void write(std::string line);
    mutable std::mutex mutex_;
    std::vector<std::string> pending_;
    std::vector<std::string> all_;
    bool echo_ = true;
};

}  // namespace engine
