// The girl selection: pressing a girl stores her number under "girlSelected" (every
// level then dresses her), marks her button and wakes the next button's pulse.
#pragma once

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/ui/sound_switch.h"

namespace game {

class girlSelection : public SoundSwitchMenu {
public:
    // The live controller of `world`, or null when none is alive.
    static girlSelection* Instance(engine::World& world) { return world.instances().get<girlSelection>(); }

    engine::Ref<engine::Sound> completion;      // played when a girl is chosen
    engine::NodeRef circle2;                    // the marker placed on the chosen button
    engine::Ref<engine::Particles> clickEffect; // burst at the chosen button
    int current = 0;                            // the chosen girl
    engine::NodeRef Next;                       // next button, with a ScaleHelper2
    engine::Vec3 point{};                       // where the finger last went down
    engine::NodeRef FingerEffect;

    const char* typeName() const override { return "girlSelection"; }
    void onCreate() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Button handlers.
    void girlClick();
    void GoToNext();
    void GoToMain();
};

}  // namespace game
