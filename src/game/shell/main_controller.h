// The main menu: the play button glides into place and pulses; play leads to the level
// selection after a short burst; rate and more-games open the store and the parents'
// button the grown-ups' screen, each behind the parental gate; the two sound switches.
#pragma once

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/ui/sound_switch.h"

namespace game {

class MainController : public SoundSwitchMenu {
public:
    // The live main-menu controller of `world`, or null when none is alive.
    static MainController* instance(engine::World& world) { return world.instances().get<MainController>(); }

    engine::Ref<engine::Particles> playPart;  // burst when play is pressed
    engine::NodeRef playBtnPos;               // where the play button comes to rest
    engine::NodeRef PlayButton;
    engine::Ref<engine::Sound> clickSOund;

    const char* typeName() const override { return "MainController"; }
    void onCreate() override;
    void onStart() override;
    void fields(engine::FieldVisitor& v) override;
    void routines(engine::RoutineTable& t) override;
    void checkScene(engine::SceneReport& report) override;

    // Button handlers.
    void ToSelection();
    void RateUs();
    void MoreGame();
    // The grown-ups' screen, through the ad controller's LoadConsentScene and its gate.
    void Parents();

    engine::Routine goToSelection();
};

}  // namespace game
