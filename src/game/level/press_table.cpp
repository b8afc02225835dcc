// Table P: what pressing each tool does. Each stage family adds the rows of its tools
// here, in the table's order.
#include "engine/render/sprite.h"
#include "game/level/level3.h"
#include "game/level/require.h"
#include "game/level/tool_rows.h"
#include "game/stages/spa/hair_care_reactions.h"

namespace game {

namespace {

using Show = HandIndicator::Show;
// The usual pointer: shown above the girl's head, tilted toward her.
constexpr HandIndicator kAtHead{Show::Shown, head, 0.6f, -16.0f};

// The towel in use replaces the folded one.
void unfoldTowel(level3&, engine::Node& tool) {
    require<engine::Sprite>(tool).setEnabled(false);
    require<engine::Sprite>(tool.child(0)).setEnabled(true);
}

}  // namespace

const std::vector<PressRow>& pressTable() {
    static const std::vector<PressRow> rows = {
        {.match = {{"soap"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"shower2"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = engine::Vec3{1.1f, 1.1f, 1}}},
        {.match = {{"towel"}}, .hand = kAtHead, .collider = head, .other = unfoldTowel},
        {.match = {{"brushM"}}, .hand = kAtHead, .collider = childOf<0>, .tool = {.scale = uniform(1.1f), .rotation = 0.0f}},
        {.match = {{"dryer"}}, .hand = kAtHead, .collider = head, .tool = {.scale = uniform(1.1f)},
         .other = spa::closeEyes},
        {.match = {{"oil"}}, .hand = kAtHead, .collider = spa::oilLayerOf, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"oilLayer"}}, .hand = {Show::Hidden}, .collider = head},
        {.match = {{"steamer"}}, .other = spa::steamerPressed},
        {.match = {{"shampoo"}}, .hand = kAtHead, .collider = childOf<1>, .tool = {.scale = uniform(1.1f)}},
        {.match = {{"sponge"}}, .hand = kAtHead, .collider = childOf<0>},
        {.match = {{"scissor"}}, .hand = {Show::Shown, head, 2.0f, -16.0f}, .collider = spa::hairCutOf,
         .tool = {.scale = uniform(1.1f)}},
        {.match = {{"comb"}}, .hand = kAtHead, .collider = head, .tool = {.scale = uniform(1.1f)}},
    };
    return rows;
}

}  // namespace game
