// Putting a dress-up item on: the proxy, now named after its slot, touched the girl's
// slot of that name. Each new contact puts the item on again; the voice stays quiet.
#include <string_view>

#include "engine/render/sprite.h"
#include "engine/tweens/tweens.h"
#include "game/level/effects.h"
#include "game/level/require.h"
#include "game/stages/styling/styling_stages.h"

namespace game {

StylingStages::SlotPictures StylingStages::slotSprites(std::string_view slot) const {
    struct Row {
        std::string_view slot;
        std::vector<std::string> StylingStages::*sprites;
        const char* field;
    };
    static constexpr Row kRows[] = {
        {"cap", &StylingStages::decSprites1, "decSprites1"},      {"dress", &StylingStages::decSprites2, "decSprites2"},
        {"earRing", &StylingStages::decSprites3, "decSprites3"},  {"glasses", &StylingStages::decSprites4, "decSprites4"},
        {"mufler", &StylingStages::decSprites5, "decSprites5"},   {"necklace", &StylingStages::decSprites6, "decSprites6"},
        {"shoes", &StylingStages::decSprites7, "decSprites7"},    {"watch", &StylingStages::decSprites8, "decSprites8"},
    };
    for (const Row& row : kRows)
        if (row.slot == slot) return {&(this->*row.sprites), row.field};
    return {};
}

void StylingStages::ApplyDress(engine::Node& obj, engine::Node& collision) {
    stageStep("ApplyDress");
    play(*this, completion);
    auto& worn = require<engine::Sprite>(collision);
    worn.setEnabled(true);
    world().tweens().punchScale(collision, {1.1f, 1.1f, 1}, {.duration = 0.5f});
    // A slot outside the table keeps the picture it has.
    if (SlotPictures pictures = slotSprites(collision.name()); pictures.sprites)
        worn.picture = engine::at(*pictures.sprites, decoNUmber, pictures.field);
    applyBurstAt(collision.position());
    require<engine::Sprite>(obj).setEnabled(false);
}

}  // namespace game
