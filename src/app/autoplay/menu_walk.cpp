/*
 * Walks a list of menu legs by matching the current scene and its visible buttons against them.
 * next() keeps its place in lastLeg_, which never goes down, and finished() reads it to tell the
 * final return to a scene from an earlier visit to it.
 */
#include "app/autoplay/menu_walk.h"

#include <algorithm>

#include "app/autoplay/tap_task.h"

namespace app::autoplay {

std::vector<MenuLeg> gameMenuLegs() {
    return {
        {"MainScene", "MainController.ToSelection("},
        {"levelSelection", "levelSelection.GoToSelection("},
        {"girlSelection", "girlSelection.girlClick("},
        {"girlSelection", "girlSelection.GoToNext("},
    };
}

bool MenuWalk::visits(const std::string& scene) const {
    for (const MenuLeg& leg : legs_)
        if (scene == leg.scene) return true;
    return false;
}

bool MenuWalk::finished(const SceneView& view) const {
    return lastLeg_ == int(legs_.size()) - 1 && view.scene == endScene_;
}

std::unique_ptr<Task> MenuWalk::next(engine::World&, const SceneView& view, BotMemory& memory) {
    if (finished(view)) return nullptr;
    int best = -1;
    const ButtonSight* button = nullptr;
    // The last match wins: in "girlSelection" the girl's leg is 2 and the go button's is 3, so
    // once both buttons show, 3 is taken.
    for (int j = std::max(lastLeg_, 0); j < int(legs_.size()); ++j) {
        if (view.scene != legs_[j].scene) continue;
        // A button not on screen yet (the play button glides in) is waited for.
        if (const ButtonSight* b = view.buttonWithHandler(legs_[j].handler)) {
            best = j;
            button = b;
        }
    }
    // The pause applies only to repeating the same leg; a further leg is tapped at once.
    if (!button || (best == lastLeg_ && view.time - lastTap_ < kRetrySeconds)) return nullptr;
    lastLeg_ = best;
    lastTap_ = view.time;
    memory.tapped.insert(button->path);
    return std::make_unique<TapTask>(button->centre, button->path, "[" + button->handlers.front() + "]");
}

}  // namespace app::autoplay
