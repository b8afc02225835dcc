// The monkey's memory of what it just did: the last 20 events as fixed lines, kept so
// that a crash can still tell them. A signal handler may not allocate or lock, so the
// lines live in a static ring of plain characters, and the report on a fatal signal or
// a sanitizer's death is written with write(2) alone.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace app::monkey {

class EventTrail {
public:
    static constexpr int kKept = 20;
    static constexpr int kLineLength = 160;

    // Who is running (seed, scene), for the crash report's first line.
    static void setRun(const std::string& header);
    static void record(const std::string& line);
    // The lines kept, oldest first.
    static std::vector<std::string> lines();
    // A digest of every line recorded since the last reset: two runs with the same seed
    // give the same digest.
    static uint64_t digest();
    static void reset();

    // Reports a fatal signal (SIGSEGV, SIGABRT from an assertion, SIGFPE, SIGBUS, SIGILL)
    // or a sanitizer's report with the run's header and the kept lines on stderr, then
    // lets the process die as it would have. Installed once per process.
    static void installCrashReport();
};

}  // namespace app::monkey
