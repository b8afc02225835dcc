// What a care stage leaves on the girl's hair, as a picture over it whose opacity
// follows the stage: wet hair follows the water drops (darker while they show, dry
// again as the towel and the dryer fade them), the oil's shine follows its drops and
// the steamer's gloss grows while the steam plays. With `keep` the look stays once it
// showed, so the girl reaches the styling table visibly cared for. The stages are not
// told: the look reads what they already fade and play.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"

namespace game {

class HairLook : public engine::Behaviour {
public:
    engine::NodeRef follow;                  // a sprite whose opacity the look copies
    engine::Ref<engine::Particles> growWith; // or an effect the look grows by while it plays
    float strength = 1.0f;                   // the look's opacity when its source is full
    float growTime = 3.0f;                   // seconds of play to reach `strength`
    bool keep = false;                       // never fades back once shown

    const char* typeName() const override { return "HairLook"; }
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;

private:
    float shown_ = 0;  // 0..1 of `strength`
};

}  // namespace game
