// What a harness does when the code under test broke a promise that no sanitizer sees
// (an answer without "ok", a lost value): say which, and abort, so that libFuzzer keeps
// the input as a finding and the replay fails.
#pragma once

#include <cstdio>
#include <cstdlib>

#define FUZZ_CHECK(condition, what)                                      \
    do {                                                                 \
        if (!(condition)) {                                              \
            std::fprintf(stderr, "fuzz check failed: %s\n", what);       \
            std::abort();                                                \
        }                                                                \
    } while (0)
