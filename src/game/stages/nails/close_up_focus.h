// The close-up's focus: while the hand is zoomed onto one nail, a soft ring glows round
// that nail and follows it as the hand moves, and a shade dims the room and the girl
// behind the table, so the finger worked on is what the eye finds. Both grow with the
// zoom and fade with it; each frame they read the hand's scale against its overview and
// close-up scales, and the nail being worked on (`nailCounter`).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/render/sprite.h"
#include "game/stages/nails/nail_stages.h"

namespace game {

class CloseUpFocus : public engine::Behaviour {
public:
    engine::Ref<NailStages> level;     // its hand, nails, close-up poses and nailCounter
    float overviewScale = 0.7f;        // the hand's local scale in the overview: no focus
    engine::Ref<engine::Sprite> glow;  // the ring, sized for a nail at the hand's scale 1
    engine::Ref<engine::Sprite> shade; // over the room and the girl, under the table
    float shadeAlpha = 0.6f;           // the shade's alpha in a full close-up

    const char* typeName() const override { return "CloseUpFocus"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;

    // How far the hand is zoomed in: 0 in the overview (or smaller), 1 in the close-up.
    float zoom() const;
};

}  // namespace game
