/*
 * Picks the next tap or drag on the make-up and dress-up grids from what the view and the level
 * show at that moment. Both next() methods return one task, or nullptr to wait, and mark the
 * buttons they claim in memory.tapped, which TapOfferedButton skips. Progress is kept between
 * calls: chosen_ records shade taps as they are handed out, while dressed_ records what the girl's
 * sprites show, so a piece that did not go on is tried again.
 */
#include "app/autoplay/item_grid_play.h"

#include "app/autoplay/tap_task.h"
#include "engine/inspect/object_path.h"
#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "engine/ui/scroll_view.h"
#include "game/stages/level3.h"

namespace app::autoplay {

namespace {

// Only the first handler counts, and rfind from position 0 makes this a prefix test, so the text
// after the given name, such as its arguments, does not matter.
bool boundTo(const ButtonSight& b, const char* handler) {
    return !b.handlers.empty() && b.handlers.front().rfind(handler, 0) == 0;
}

// "a/b/c" gives "a"; a path without a slash comes back whole, since substr then runs to the end.
std::string rootOf(const std::string& path) { return path.substr(0, path.find('/')); }

std::unique_ptr<Task> tap(const ButtonSight& b, BotMemory& memory) {
    memory.tapped.insert(b.path);
    return std::make_unique<TapTask>(b.centre, b.path, b.handlers.empty() ? "" : "[" + b.handlers.front() + "]");
}

// Presses a piece and carries the finger to the slot it fits, following the slot as
// the girl is framed, until the slot shows a piece; then lets go.
class PutOnTask : public Task {
public:
    PutOnTask(engine::Vec2 at, engine::NodeId slot, std::string what)
        : at_(at), slot_(slot), what_(std::move(what)) {}
    bool frame(engine::World& world, const SceneView& view) override {
        engine::Node* slot = world.resolve(slot_);
        switch (phase_) {
            case Phase::Press:
                queuePointer(world, engine::PointerPhase::Down, at_);
                startedAt_ = view.time;
                phase_ = Phase::Carry;
                return true;
            case Phase::Carry: {
                auto* worn = slot ? slot->get<engine::Sprite>() : nullptr;
                // The slot's own sprite being enabled is the sign that the piece is on, and it is
                // what achievedSomething() reports.
                if (worn && worn->enabled()) on_ = true;
                if (!slot || on_ || view.time - startedAt_ > kLongest) {
                    queuePointer(world, engine::PointerPhase::Up, finger_);
                    phase_ = Phase::Done;
                    return true;
                }
                // A few frames on the way, so the proxy's contact begins over the slot.
                engine::Vec2 target = slot->position().xy();
                engine::Vec2 step = target - at_;
                // The share of the way covered: 0.1 s after the press t is 0.25, and from 0.4 s on
                // it stays 1. The target is read afresh at each call, so the finger then sits on
                // the slot even if it moves.
                float t = std::min(1.0f, float((view.time - startedAt_) / kCarry));
                finger_ = at_ + step * t;
                queuePointer(world, engine::PointerPhase::Move, finger_);
                return true;
            }
            case Phase::Done: break;
        }
        return false;
    }
    std::string describe() const override { return "put " + what_ + (on_ ? " on" : " down: it did not go on"); }
    const std::string& subject() const override { return what_; }
    bool achievedSomething() const override { return on_; }

    static constexpr double kCarry = 0.4;    // game seconds from the grid to the slot
    static constexpr double kLongest = 3.0;  // then it gives up and lets go

private:
    enum class Phase { Press, Carry, Done };
    engine::Vec2 at_, finger_;
    engine::NodeId slot_;
    std::string what_;
    Phase phase_ = Phase::Press;
    double startedAt_ = 0;
    bool on_ = false;
};

// The girl's slot named `name` (not the proxy that may bear the same name).
engine::Node* slotNamed(engine::Node& girl, const std::string& name) {
    // A node is looked at before its children. Demanding a sprite here lets the caller use the
    // result's sprite without a null check.
    if (girl.name() == name && girl.get<engine::Sprite>()) return &girl;
    for (engine::Node* child : girl.children())
        if (engine::Node* found = slotNamed(*child, name)) return found;
    return nullptr;
}

}  // namespace

std::unique_ptr<Task> ChooseShadeThenTick::next(engine::World&, const SceneView& view, BotMemory& memory) {
    // The grids' buttons are this strategy's to tap, in its order.
    for (const ButtonSight& b : view.buttons)
        if (boundTo(b, kMakeUpTick) || boundTo(b, kShadeHandlers[0]) || boundTo(b, kShadeHandlers[1]))
            memory.tapped.insert(b.path);
    // While anything pulses the grids wait, which leaves the brush to the strategies for pulsing
    // objects. The pause after a tap covers the time before its effect shows.
    if (!view.pulsing.empty() || view.time - lastTap_ < kSettle) return nullptr;
    for (const ButtonSight& b : view.buttons) {
        bool shade = boundTo(b, kShadeHandlers[0]) || boundTo(b, kShadeHandlers[1]);
        // One shade per grid: once a root path is in chosen_, the other shades under it are passed
        // over.
        if (!shade || chosen_.count(rootOf(b.path))) continue;
        chosen_.insert(rootOf(b.path));
        lastTap_ = view.time;
        return tap(b, memory);
    }
    for (const ButtonSight& b : view.buttons) {
        // A tick is tapped only if it shares its root with a grid whose shade was tapped, so a
        // grid is not ticked before its shade.
        if (!boundTo(b, kMakeUpTick) || !chosen_.count(rootOf(b.path))) continue;
        lastTap_ = view.time;
        return tap(b, memory);
    }
    return nullptr;
}

std::unique_ptr<Task> DressEverySlot::next(engine::World& world, const SceneView& view, BotMemory& memory) {
    game::level3* level = game::level3::Instance();
    if (!level || !level->CurrentGirl || !level->gridBtns) return nullptr;
    engine::Node& bar = *level->gridBtns;
    for (const ButtonSight& b : view.buttons) memory.tapped.insert(b.path);  // tapped in this strategy's order only
    slots_ = level->decGrids.size();
    // The buttons are claimed before this wait, so those seen while the bar still slides are not
    // tapped by TapOfferedButton either.
    if (!bar.activeInTree() || world.tweens().isTweening(bar) || view.time - lastTap_ < 1.0) return nullptr;
    for (size_t g = 0; g < level->decGrids.size(); ++g) {
        engine::Node& panel = *level->decGrids[g];
        // The panel's grandchild does two jobs: its name is the name of the girl's slot, and its
        // children are the pieces.
        std::string slot = panel.child(0).child(0).name();
        engine::Node* worn = slotNamed(*level->CurrentGirl, slot);
        // A slot stays in dressed_ once its sprite has been seen enabled, even if the sprite is
        // disabled later.
        if (worn && worn->get<engine::Sprite>()->enabled()) dressed_.insert(slot);
        if (dressed_.count(slot)) continue;
        lastTap_ = view.time;
        // A panel must be active, at rest and the level's current grid before a piece is pressed;
        // otherwise its tab, the bar's child named by the index ("2" for g = 2), is tapped first.
        bool open = panel.activeInTree() && !world.tweens().isTweening(panel) && level->GridNumber == int(g);
        if (!open) {
            engine::Node* tab = bar.findChild(std::to_string(g));
            for (const ButtonSight& b : view.buttons)
                if (tab && b.id == tab->id()) return tap(b, memory);
            return nullptr;
        }
        engine::Node& content = panel.child(0).child(0);
        if (!worn || content.childCount() == 0) return nullptr;
        engine::Node& piece = content.child(0);
        // Success is not recorded here. The next call reads the slot's sprite, and if it is still
        // off the same piece is carried again.
        return std::make_unique<PutOnTask>(piece.position().xy(), worn->id(), engine::addressOf(piece));
    }
    // Reached only when the loop above found no slot left to dress. nextTapped_ is one of the
    // conditions DressedAndOnGoal checks.
    for (const ButtonSight& b : view.buttons) {
        if (!boundTo(b, kDressNext)) continue;
        nextTapped_ = true;
        lastTap_ = view.time;
        return tap(b, memory);
    }
    return nullptr;
}

}  // namespace app::autoplay
