// The platform file of the URL opener: a child process on the desktop, a new tab in a
// browser page. This is the only place in the platform layer that asks which build it is.
#include "engine/platform/url_opener.h"

#if defined(__EMSCRIPTEN__)

#include <emscripten.h>

// A new tab that cannot reach back into the game's page. With "noopener" the browser
// answers nothing, not even whether a pop-up blocker stopped it.
EM_JS(void, salon_open_in_new_tab, (const char* url), {
    window.open(UTF8ToString(url), "_blank", "noopener,noreferrer");
});

namespace engine {

// The game's buttons act within a frame of the tap, while the browser still counts the
// tap as the player's gesture, so the tab is allowed to open. There is no child process.
int spawnUrlOpener(const std::string&, const std::string& url, std::string&) {
    salon_open_in_new_tab(url.c_str());
    return 0;
}

std::vector<int> reapFinishedOpeners(const std::vector<int>&) { return {}; }

}  // namespace engine

#else

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>

extern char** environ;

namespace engine {

int spawnUrlOpener(const std::string& program, const std::string& url, std::string& error) {
    posix_spawn_file_actions_t actions;
    if (posix_spawn_file_actions_init(&actions) != 0) {
        error = "cannot prepare the child process";
        return -1;
    }
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, STDERR_FILENO, STDOUT_FILENO);

    std::string programArg = program, urlArg = url;
    char* argv[] = {programArg.data(), urlArg.data(), nullptr};
    pid_t pid = -1;
    int rc = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
        error = std::string("cannot start ") + program + ": " + std::strerror(rc);
        return -1;
    }
    return static_cast<int>(pid);
}

std::vector<int> reapFinishedOpeners(const std::vector<int>& running) {
    std::vector<int> still;
    for (int pid : running) {
        int status = 0;
        if (::waitpid(static_cast<pid_t>(pid), &status, WNOHANG) == 0) still.push_back(pid);
    }
    return still;
}

}  // namespace engine

#endif
