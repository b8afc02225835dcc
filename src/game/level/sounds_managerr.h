// The small sound library of a level scene: the girl's voice expressions, one of which
// every stage completion plays, and the pick-up sound of dress-up items.
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"

namespace game {

class SoundsManagerr : public engine::Behaviour {
public:
    // The live library of the level scene loaded in `world`, or null when none is alive.
    static SoundsManagerr* instance(engine::World& world) { return world.instances().get<SoundsManagerr>(); }

    std::vector<engine::Ref<engine::Sound>> ExpressionSound;
    engine::Ref<engine::Sound> PickSound;  // may be unset: only dress-up items use it

    const char* typeName() const override { return "SoundsManagerr"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Plays one voice expression, chosen uniformly at random.
    void speakingSound();
};

}  // namespace game
