// `salon` with no display says so and runs the headless demo: it exits 0 and leaves a PNG.
// `--headless --render --screenshot` writes the frame it ran to.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

// Checks the built program from outside: each test spawns it as a child process with the display
// variables stripped, then judges it by its exit status and the picture it leaves. The fixture
// gives each test a scratch directory that holds the child's data and screenshot and is deleted
// afterwards. PNGs are checked by reading their leading bytes directly, without a decoder.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Runs `args` (no shell) with the display variables removed; returns the exit status.
int runWithoutDisplay(std::vector<std::string> args) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        std::string v = *e;
        // Finding the name at position 0 is a prefix test, so "DISPLAY=" does not match
        // "WAYLAND_DISPLAY=..." and each variable needs its own check.
        if (v.rfind("DISPLAY=", 0) == 0 || v.rfind("WAYLAND_DISPLAY=", 0) == 0 || v.rfind("SDL_VIDEODRIVER=", 0) == 0)
            continue;
        env.push_back(v);
    }
    env.push_back("SDL_AUDIODRIVER=dummy");
    // Pointers are taken only once `args` and `env` are complete: a later push_back could move the
    // strings and leave these dangling. Both arrays must end in a null pointer.
    std::vector<char*> argv, envp;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    for (auto& e : env) envp.push_back(e.data());
    envp.push_back(nullptr);
    pid_t pid;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), envp.data()) != 0) return -1;
    int status = 0;
    waitpid(pid, &status, 0);
    // A child ended by a signal has no exit status and gives -1, as a failed spawn does, so
    // neither can pass for a 0.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool isPng(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    char head[8] = {};
    in.read(head, 8);
    // A missing or short file fails the stream test first, so file_size, which throws when there
    // is no file, is not reached.
    return in && std::memcmp(head, "\x89PNG\r\n\x1a\n", 8) == 0 && fs::file_size(file) > 1000;
}

// The width and height a PNG's header gives.
std::pair<uint32_t, uint32_t> pngSize(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[24] = {};
    in.read(reinterpret_cast<char*>(head), 24);
    // PNG stores numbers big-endian: bytes 0, 0, 2, 28 give 2 * 256 + 28 = 540. The width starts
    // at byte 16 and the height at byte 20.
    auto word = [&](int at) { return uint32_t(head[at]) << 24 | uint32_t(head[at + 1]) << 16 | uint32_t(head[at + 2]) << 8 | head[at + 3]; };
    return {word(16), word(20)};
}

class RenderDemo : public testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() / ("salon-demo-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }
    fs::path dir;
};

TEST_F(RenderDemo, WithoutADisplayTheGameRunsTheHeadlessDemoAndWritesAPng) {
    fs::path shot = dir / "demo.png";
    // No --headless here: the lack of a display alone has to lead to the demo.
    int status = runWithoutDisplay({SALON_BINARY, "--data-dir", (dir / "data").string(), "--frames", "30",
                                    "--screenshot", shot.string()});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(isPng(shot));
}

TEST_F(RenderDemo, HeadlessRenderWritesTheLastFrame) {
    fs::path shot = dir / "frame.png";
    int status = runWithoutDisplay({SALON_BINARY, "--headless", "--render", "--data-dir", (dir / "data").string(),
                                    "--frames", "10", "--screenshot", shot.string()});
    EXPECT_EQ(status, 0);
    EXPECT_TRUE(isPng(shot));
    EXPECT_FALSE(fs::exists(shot.string() + ".tmp"));
    EXPECT_EQ(pngSize(shot), std::make_pair(540u, 960u));
}

// A phone's screen asked for by size; a size that is not WxH is refused before anything runs.
TEST_F(RenderDemo, TheScreenSizeIsChosenOnTheCommandLine) {
    fs::path shot = dir / "phone.png";
    int status = runWithoutDisplay({SALON_BINARY, "--headless", "--data-dir", (dir / "data").string(), "--scene",
                                    "level1", "--frames", "5", "--screen", "412x915", "--screenshot", shot.string()});
    EXPECT_EQ(status, 0);
    ASSERT_TRUE(isPng(shot));
    EXPECT_EQ(pngSize(shot), std::make_pair(412u, 915u));
    // "0x915" has the right form but no width, so it must be refused as well.
    for (const char* bad : {"412", "412x", "x915", "412x915x2", "0x915", "412*915"}) {
        fs::path none = dir / "none.png";
        EXPECT_NE(runWithoutDisplay({SALON_BINARY, "--headless", "--screen", bad, "--screenshot", none.string()}), 0)
            << bad;
        EXPECT_FALSE(fs::exists(none)) << bad;
    }
}

}  // namespace
