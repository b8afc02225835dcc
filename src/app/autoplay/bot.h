// The autoplay bot's run. Before every frame it looks at the scene (scene_view.h); when
// it is free and has paused a moment, it asks the playbook's pieces for a task and feeds
// that task's finger to the frames. It never calls into the game: input is all it has.
//
// Progress is a state of the scene not seen before in this run (snapshot.h). The run is
// won when the playbook's goal is reached, and lost when there is no progress for
// `idleLimit` seconds of game time, when the game asks to quit, or after `timeLimit`.
// One line is printed per finished step: the scene time, the scene, the task, and what
// it changed.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/autoplay/memory.h"
#include "app/autoplay/playbook.h"
#include "app/autoplay/snapshot.h"

namespace app::autoplay {

struct BotConfig {
    int fps = 60;
    double idleLimit = 30;       // game seconds without progress before giving up
    double timeLimit = 1200;     // game seconds for the whole run
    double pause = 0.3;          // after a task, before choosing the next
    double arrivalPause = 0.6;   // after a scene appears, before the first task
    // Runs one frame of `dt`: world.runFrame by default; benchmarks time (and draw) it.
    std::function<void(float dt)> step = {};
};

struct BotOutcome {
    bool won = false;
    std::string reason;               // "the menu walk is done", "no progress for 30 s", …
    std::vector<std::string> state;   // the last state, for a lost run
    double time = 0;
};

class Bot {
public:
    using Print = std::function<void(const std::string& line)>;
    // Called after each step line with its number (screenshots).
    using StepShot = std::function<void(int step)>;

    // Called after every frame the bot runs (traces of a run).
    using FrameWatch = std::function<void()>;

    // `world` has the scene to play loaded and must outlive the bot.
    Bot(engine::World& world, Playbook playbook, BotConfig config, Print print, StepShot shot = {});
    void watchFrames(FrameWatch watch) { watch_ = std::move(watch); }
    BotOutcome run();

private:
    void arrive(const SceneView& view);
    // Asks the playbook for the next task. The step before it is judged first: its
    // subject becomes fruitless when nothing changed, and when something did, every
    // subject is worth trying again.
    void chooseTask(const SceneView& view, const Snapshot& now);
    // Prints the open step's line, with what changed since it began.
    void closeStep(const Snapshot& now);
    BotOutcome finish(bool won, std::string reason, const Snapshot& now);

    engine::World& world_;
    Playbook playbook_;
    BotConfig config_;
    Print print_;
    StepShot shot_;
    FrameWatch watch_;
    BotMemory memory_;

    std::unique_ptr<Task> task_;
    // The task whose step line is still to be printed, and the state when it began.
    std::optional<std::string> openStep_;
    std::string stepSubject_;
    bool stepAchieved_ = false;
    Snapshot stepStart_;
    std::string stepScene_;
    double stepEnded_ = 0;
    std::string lastTask_ = "none";
    int steps_ = 0;
    double freeAt_ = 0;
};

}  // namespace app::autoplay
