// Modes whose front end has not landed yet say so plainly instead of pretending.
#include <cstdio>

#include "app/modes.h"

namespace app {

static int notYet(const char* what) {
    std::fprintf(stderr, "salon: %s is not available in this build yet\n", what);
    return 2;
}

int runWindow(Game& game) {
    std::fprintf(stderr, "salon: no window in this build yet; running headless\n");
    return runHeadless(game);
}
int runAutomation(Game&) { return notYet("--automation"); }
int runAutoplay(Game&) { return notYet("--autoplay"); }
int runCheckScenes(Game&) { return notYet("--check-scenes"); }

}  // namespace app
