/*
 * Plays a scene by looking, choosing a task and running a frame, over and over, until finish ends
 * the run. A finished task is not reported at once: run leaves it as the open step, and chooseTask
 * or finish closes it later, so effects that show up during the pause still count as its result.
 * What was tapped or proved fruitless is kept in memory_, which the strategies read when they pick
 * the next task.
 */
#include "app/autoplay/bot.h"

#include <cstdio>
#include <unordered_set>

#include "engine/platform/platform.h"

namespace app::autoplay {

Bot::Bot(engine::World& world, Playbook playbook, BotConfig config, Print print, StepShot shot)
    : world_(world), playbook_(std::move(playbook)), config_(config), print_(std::move(print)), shot_(std::move(shot)) {}

void Bot::arrive(const SceneView& view) {
    memory_.buttonsOnArrival.clear();
    memory_.tapped.clear();
    for (const ButtonSight& b : view.buttons) memory_.buttonsOnArrival.insert(b.path);
    freeAt_ = view.time + config_.arrivalPause;
}

void Bot::closeStep(const Snapshot& now) {
    if (!openStep_) return;
    char time[32];
    std::snprintf(time, sizeof time, "%8.2f s", stepEnded_);
    ++steps_;
    // Compared with the state from before the task began; the printed time is when the task ended,
    // not now.
    std::string changed = changes(stepStart_, now);
    print_(std::string(time) + "  " + stepScene_ + ": " + *openStep_ + " -> " + changed);
    openStep_.reset();
    if (shot_) shot_(steps_);
}

void Bot::chooseTask(const SceneView& view, const Snapshot& now) {
    // Judged before the strategies are asked, so they already see the verdict. While none has a
    // task, this repeats each frame, and a late change can still clear the list.
    if (openStep_) {
        if (stepStart_.key() == now.key() && !stepAchieved_) memory_.fruitless.insert(stepSubject_);
        else memory_.fruitless.clear();
    }
    // Order is priority: the first strategy to offer a task wins.
    for (auto& strategy : playbook_.strategies) {
        task_ = strategy->next(world_, view, memory_);
        if (task_) break;
    }
    if (!task_) return;
    // Must come before the two assignments below, which overwrite the start state and scene that
    // the line is printed from.
    closeStep(now);
    stepStart_ = now;
    stepScene_ = view.scene;
}

BotOutcome Bot::finish(bool won, std::string reason, const Snapshot& now) {
    closeStep(now);
    BotOutcome out;
    out.won = won;
    out.reason = std::move(reason);
    out.time = world_.time();
    if (!won) {
        out.state = now.describe();
        out.state.push_back("last task: " + lastTask_);
        out.state.push_back("goal: " + playbook_.goal->describe());
    }
    return out;
}

BotOutcome Bot::run() {
    const float dt = 1.0f / float(config_.fps);
    std::unordered_set<std::string> seen;
    double lastProgress = world_.time();
    std::string scene;
    while (true) {
        SceneView view = observe(world_);
        Snapshot now = snapshotOf(world_, view);
        // Only a state never seen before counts, so switching back and forth between two screens
        // does not hold off the idle limit.
        if (seen.insert(now.key()).second) lastProgress = view.time;
        if (view.scene != scene) {
            scene = view.scene;
            arrive(view);
        }
        // A running task is finished before the goal is checked.
        if (!task_ && playbook_.goal->reached(view, memory_)) return finish(true, playbook_.goal->describe(), now);
        if (world_.platform().quitRequested()) return finish(false, "the game asked to quit", now);
        if (view.time - lastProgress > config_.idleLimit) {
            char why[96];
            std::snprintf(why, sizeof why, "no progress for %.0f s of game time", config_.idleLimit);
            return finish(false, why, now);
        }
        if (view.time > config_.timeLimit) return finish(false, "out of time", now);

        if (!task_ && view.time >= freeAt_) chooseTask(view, now);
        // frame returning false means the task is done; its details are copied out before it is
        // destroyed.
        if (task_ && !task_->frame(world_, view)) {
            lastTask_ = task_->describe();
            openStep_ = lastTask_;
            stepSubject_ = task_->subject();
            stepAchieved_ = task_->achievedSomething();
            stepEnded_ = view.time;
            task_.reset();
            freeAt_ = view.time + config_.pause;
        }
        if (config_.step) config_.step(dt);
        else world_.runFrame(dt);
        if (watch_) watch_();
    }
}

}  // namespace app::autoplay
