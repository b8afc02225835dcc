#include "content/common/grid_sequence.h"

#include "content/common/item_grid.h"
#include "content/common/ui_parts.h"
#include "game/motion/scale_helper2.h"
#include "game/stages/level3.h"

namespace content {

namespace {
// Half its width stays under the tick's 10 units minus half the view; tall enough that
// the tick, at the full swell of its pulse, shows whole below the two rows.
constexpr engine::Vec2 kPanel{8.4f, 6.8f};
}

engine::Node& addSequenceGrid(engine::World& w, game::level3& level, const SequenceGrid& def) {
    ItemGrid grid{.name = "grid" + std::to_string(def.number),
                  .at = def.rest + (def.atRest ? engine::Vec3{} : engine::Vec3{20, 0, 0}),
                  .items = def.items,
                  .bind = def.bind,
                  .pictureName = def.pictureName,
                  .size = kPanel,
                  .cell = {2.4f, 2.3f},
                  .card = {2.1f, 2.1f},
                  .picture = {1.5f, 1.5f}};
    engine::Node& panel = addItemGrid(w, nullptr, grid).node();
    // Inside the viewport, below the two rows of items, so the panel's view lets it be pressed.
    engine::Button& tick = addButton(w, &panel, "tick", "icon_check", {2.9f, -2.3f, 0}, {1.2f, 1.2f});
    bindHandler<game::StylingStages>(tick, level, def.tick, def.onTick);
    // Off until the grid's first application shows the way on.
    auto& pulse = tick.node().add<game::ScaleHelper2>();
    pulse.FinalScale = {1.1f, 1.1f, 1};
    pulse.easeType = engine::Ease::InOutSine;
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.5f;
    pulse.setEnabled(false);
    return panel;
}

}  // namespace content
