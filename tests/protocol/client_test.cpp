// tools/salon_client.py against the real game, run the way a tester outside the team
// would run it: a Python script using only the client.
#include <filesystem>

#include <gtest/gtest.h>

#include "support/child_process.h"

namespace {

TEST(PythonClient, DrivesTheGameEndToEnd) {
    const char* python = "/usr/bin/python3";
    if (!std::filesystem::exists(python)) GTEST_SKIP() << "no python3 on this machine";
    test::RunResult r = test::run({python, SALON_SOURCE_DIR "/tests/protocol/client_e2e.py", SALON_BINARY});
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_EQ(r.out, "client end-to-end: ok\n") << r.err;
}

}  // namespace
