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

class MainController : public engine::Behaviour {
public:
    // The live main-menu controller; cleared when it goes.
    static inline MainController* instance = nullptr;

    engine::Ref<engine::Particles> playPart;  // burst when play is pressed
    engine::NodeRef playBtnPos;               // where the play button comes to rest
    engine::NodeRef PlayButton;
    engine::Ref<engine::Sound> clickSOund;
    SoundSwitchState sound;
    SoundSwitchState effects{kEffectsKey};

    ~MainController() override;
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
    void SoundSwitch();
    void EffectsSwitch();

    engine::Routine goToSelection();
};

}  // namespace game
