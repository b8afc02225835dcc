// The grown-ups' screen, reached from the main menu through the parental gate: it says
// in plain words what the game keeps and what leaves the device, and holds the ad
// profile switch (families or standard), the music and effects switches and the
// language switch. Continue leads back to the main menu.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"
#include "engine/ui/image.h"
#include "game/ui/sound_switch.h"

namespace game {

class ConsentPanel : public SoundSwitchMenu {
public:
    engine::NodeRef profileButton;      // an Image: its picture shows the profile
    engine::Ref<engine::Label> profileText;  // "On" while the families profile holds
    std::string FamiliesOn, FamiliesOff;     // the profile button's two pictures
    engine::Ref<engine::Label> languageText;  // the language shown, or the device's

    const char* typeName() const override { return "ConsentPanel"; }
    void onCreate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

    // Button handlers.
    void Continue();
    void ProfileSwitch();
    // The next language in turn: the device's, then each of kLanguages.
    void LanguageSwitch();

private:
    void showProfile();
    void showLanguage();
};

}  // namespace game
