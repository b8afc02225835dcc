// The level selection: a level button stores its number under "levelSelected", marks
// itself and opens its level 1.2 s later; next replays the last choice at once, and
// looks dimmed until there is one; a button leads to the girl selection.
#pragma once

#include <string>

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/ui/sound_switch.h"

namespace game {

class levelSelection : public SoundSwitchMenu {
public:
    // The live controller of `world`, or null when none is alive.
    static levelSelection* Instance(engine::World& world) { return world.instances().get<levelSelection>(); }

    engine::Ref<engine::Sound> completion;
    engine::NodeRef circle2;
    engine::Ref<engine::Particles> clickEffect;
    int current = 0;  // the chosen level's number
    engine::Vec3 point{};
    engine::NodeRef FingerEffect;
    engine::NodeRef Next;  // the go button

    const char* typeName() const override { return "levelSelection"; }
    void onCreate() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
    void routines(engine::RoutineTable& t) override;
    void checkScene(engine::SceneReport& report) override;

    // Button handlers.
    void levelSelect(const std::string& levelSelected);
    void GoToNext();
    void GoToSelection();
    void GoToAlbum();

    engine::Routine loadNextLevel();
private:
    void showNext();

    std::string LevelName;  // scene of the last level chosen; empty until one is
};

}  // namespace game
