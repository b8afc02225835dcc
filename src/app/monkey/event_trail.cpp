/*
 * Keeps recent event lines in a static ring and folds each line into a running hash, so that a run
 * can be both retold and compared. Normal code writes through record; the fatal signal handler and
 * the sanitizer callback read the same buffers and print them without allocating. The state is
 * shared by the whole process and has no locking.
 */
#include "app/monkey/event_trail.h"

#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

// Present only in a sanitized build; weak, so that a plain build links without it.
extern "C" void __sanitizer_set_death_callback(void (*callback)(void)) __attribute__((weak));

namespace app::monkey {

namespace {

char gHeader[EventTrail::kLineLength];
char gLines[EventTrail::kKept][EventTrail::kLineLength];
int gNext = 0;
int gCount = 0;
uint64_t gDigest = 1469598103934665603ull;  // FNV-1a

// Cuts text to 159 characters and always ends it with a zero, which say relies on when it measures
// the line.
void copyLine(char* to, const std::string& from) {
    size_t n = std::min(from.size(), size_t(EventTrail::kLineLength - 1));
    std::memcpy(to, from.data(), n);
    to[n] = '\0';
}

void say(const char* text) {
    ssize_t ignored = ::write(STDERR_FILENO, text, std::strlen(text));
    (void)ignored;
}

void report(const char* what) {
    say("\nmonkey: ");
    say(what);
    say(" (");
    say(gHeader);
    say(")\nmonkey: the last events, oldest first:\n");
    // Until the ring is full the oldest line is in slot 0; after that it is in the slot written
    // next. After 23 records gNext is 3, and slot 3 holds the fourth event, the oldest of the 20
    // kept.
    int first = gCount < EventTrail::kKept ? 0 : gNext;
    for (int i = 0; i < std::min(gCount, EventTrail::kKept); ++i) {
        say("  ");
        say(gLines[(first + i) % EventTrail::kKept]);
        say("\n");
    }
}

void onFatalSignal(int signal) {
    const char* name = signal == SIGSEGV   ? "crash: SIGSEGV"
                       : signal == SIGABRT ? "crash: SIGABRT (an assertion or an abort)"
                       : signal == SIGFPE  ? "crash: SIGFPE"
                       : signal == SIGBUS  ? "crash: SIGBUS"
                                           : "crash: SIGILL";
    report(name);
    // Die of the same signal, so the parent sees what happened.
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

void onSanitizerDeath() { report("a sanitizer reported an error (its report is above)"); }

}  // namespace

void EventTrail::setRun(const std::string& header) { copyLine(gHeader, header); }

void EventTrail::record(const std::string& line) {
    copyLine(gLines[gNext], line);
    // gCount keeps growing past kKept, which is how readers tell a full ring from one still
    // filling.
    gNext = (gNext + 1) % kKept;
    ++gCount;
    // The hash takes the whole line, including what the ring cuts off. The newline mixed in
    // afterwards keeps "ab", "c" apart from "a", "bc".
    for (unsigned char c : line) gDigest = (gDigest ^ c) * 1099511628211ull;
    gDigest = (gDigest ^ '\n') * 1099511628211ull;
}

std::vector<std::string> EventTrail::lines() {
    std::vector<std::string> out;
    int first = gCount < kKept ? 0 : gNext;
    for (int i = 0; i < std::min(gCount, kKept); ++i) out.emplace_back(gLines[(first + i) % kKept]);
    return out;
}

uint64_t EventTrail::digest() { return gDigest; }

void EventTrail::reset() {
    // The old text stays in the ring, but a count of zero hides it; the run header is kept.
    gNext = gCount = 0;
    gDigest = 1469598103934665603ull;
}

void EventTrail::installCrashReport() {
    // A stack overflow leaves no stack for the handler: it runs on one of its own.
    static char alternate[64 * 1024];
    stack_t stack{};
    stack.ss_sp = alternate;
    stack.ss_size = sizeof alternate;
    ::sigaltstack(&stack, nullptr);
    struct sigaction action {};
    action.sa_handler = onFatalSignal;
    // SA_ONSTACK makes the handler use the alternate stack, and SA_RESETHAND restores the default
    // action on entry, so a second fault of the same kind inside the handler ends the process.
    action.sa_flags = SA_ONSTACK | SA_RESETHAND;
    sigemptyset(&action.sa_mask);
    for (int signal : {SIGSEGV, SIGABRT, SIGFPE, SIGBUS, SIGILL}) ::sigaction(signal, &action, nullptr);
    // The weak symbol is null when no sanitizer is linked in, so it is tested before the call.
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(onSanitizerDeath);
}

}  // namespace app::monkey
