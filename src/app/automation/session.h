// One automation session: turns each command line into exactly one answer, strictly
// (see command_error.h). The game's clock moves only on `step`, by whole frames of
// 1/fps. Input commands are delivered at the start of the next stepped frame:
//   pointer, key -> queued into the World's input, sampled at that frame's step 1;
//   click        -> the button is clicked just before that frame runs, as
//                   PointerRouter::click does (selection set, handlers in order), so a
//                   click reaches its button whatever is drawn over it. A click
//                   while a press is held (or queued) is refused: it would move the
//                   UI's selection under that press, and its release would act on it.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/game.h"

namespace app {
class FrameView;
}

namespace app::automation {

class Arguments;

class Session {
public:
    // `view` draws the screenshots; when it is null, `renderProblem` is the answer to a
    // screenshot request. `game` and `view` must outlive the session.
    Session(Game& game, FrameView* view, std::string renderProblem);

    // Handles one line of input; the answer always has "ok".
    nlohmann::json handle(const std::string& line);
    // True once `quit` was answered.
    bool finished() const { return finished_; }

    // The longest a single `step` may run, in frames.
    static constexpr long long kMaxFrames = 10'000'000;

private:
    using Handler = nlohmann::json (Session::*)(const Arguments&);
    struct Command {
        const char* name;
        Handler handler;
    };
    static const std::vector<Command>& commands();

    nlohmann::json load(const Arguments& a);
    nlohmann::json step(const Arguments& a);
    nlohmann::json pointer(const Arguments& a);
    nlohmann::json key(const Arguments& a);
    nlohmann::json click(const Arguments& a);
    nlohmann::json find(const Arguments& a);
    nlohmann::json get(const Arguments& a);
    nlohmann::json fields(const Arguments& a);
    nlohmann::json start(const Arguments& a);
    nlohmann::json prefs(const Arguments& a);
    nlohmann::json log(const Arguments& a);
    nlohmann::json screenshot(const Arguments& a);
    nlohmann::json quit(const Arguments& a);

    engine::Node& nodeAt(const Arguments& a) const;
    engine::Component& componentOf(const Arguments& a, engine::Node& node) const;
    engine::Behaviour& scriptOf(const Arguments& a, engine::Node& node) const;
    void deliverClicks();

    Game& game_;
    engine::World& world_;
    FrameView* view_;
    std::string renderProblem_;
    std::vector<engine::NodeId> pendingClicks_;
    // Clicks sent after a release that no frame has handled yet: they wait for the frame
    // after it, so the release acts on its own press, not on the clicked button.
    std::vector<engine::NodeId> clicksAfterRelease_;
    bool pressHeld_ = false;      // after every pointer command so far
    bool releaseQueued_ = false;  // a pointer up waits for the next frame
    bool finished_ = false;
};

}  // namespace app::automation
