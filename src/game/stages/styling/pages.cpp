// Turning the styling table's eight pages with its two arrows. A turn sends every grid
// away, puts the comb and the spray down and hides the bar; the arrows and the curlers
// rest for the 0.4 s the pages take to slide.
#include <utility>

#include "engine/core/world.h"
#include "engine/physics/box_trigger.h"
#include "engine/tweens/tweens.h"
#include "game/level/drag_tool.h"
#include "game/level/require.h"
#include "game/stages/common/stage_steps.h"
#include "game/stages/styling/styling_stages.h"
#include "game/stages/styling/styling_steps.h"

namespace game {

namespace {

constexpr float kPageAside = 14;  // a hidden page waits this far left or right
constexpr int kLastPage = 7;
constexpr float kTurn = 0.4f;

void setArrows(engine::Node& arrows, bool on) {
    require<engine::BoxTrigger>(arrows.child(0)).setEnabled(on);
    require<engine::BoxTrigger>(arrows.child(1)).setEnabled(on);
}

}  // namespace

void StylingStages::ArrowPress(engine::Node& obj) {
    // A curler or shine tool let go a moment ago slides back to where it was picked up,
    // a place in view: it lands in its slot now, so it leaves with its page.
    for (const engine::NodeRef& curler : curlers) require<level3DragTool>(*curler).finishSlide();
    for (const engine::NodeRef* tool : {&shiner, &removerH})
        if (*tool) require<level3DragTool>(**tool).finishSlide();
    setArrows(*tableF, false);
    styling::setCurlers(*this, false);
    engine::Tweens& tweens = world().tweens();
    const engine::TweenOptions turn{.duration = kTurn, .ease = engine::Ease::InCubic};
    // The page in view leaves one way, its neighbour comes in from the other side.
    auto turnTo = [&](int next, float leaveTo) {
        engine::Node& from = table->child(size_t(arrowCounter));
        engine::Node& to = table->child(size_t(next));
        tweens.moveLocalTo(from, {leaveTo, 0, 0}, turn);
        to.setLocalPosition({-leaveTo, 0, 0});
        tweens.moveLocalTo(to, {0, 0, 0}, turn);
        arrowCounter = next;
    };
    if (obj.name() == "arrowNext" && arrowCounter <= kLastPage - 1) turnTo(arrowCounter + 1, kPageAside);
    else if (obj.name() == "arrowBack" && arrowCounter >= 1) turnTo(arrowCounter - 1, -kPageAside);

    startRoutine(enableArrow(), "enableArrow");
    startRoutine(enableCurlers(), "enableCurlers");
    styling::sendGridsAway(*this, true);
    // A comb or spray at work is put down and leaves as after its completion (ending its
    // slide back from a release): left in view it would answer no press. Its bar goes
    // with it. It leaves once put down, as putting it down pauses its tweens.
    for (auto [brush, away] : {std::pair{&*brush1, styling::kCombAway}, std::pair{&*brush2, styling::kSprayAway}}) {
        auto& tool = require<level3DragTool>(*brush);
        bool atWork = !tool.isStop;
        styling::setBrush(*brush, false);
        if (!atWork) continue;
        tool.isDone = false;
        styling::sendBrushAway(*this, *brush, away);
    }
    stage::resetProgressBar(*this);
}

engine::Routine StylingStages::enableArrow() {
    co_await engine::wait(kTurn);
    setArrows(*tableF, true);
    styling::setCurlers(*this, true);
}

}  // namespace game
