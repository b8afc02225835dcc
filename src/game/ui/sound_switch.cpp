/*
 * Keeps a button's picture, the isSound flag and a stored preference in step for each sound
 * switch. open takes the flag from the preference and has to run before the first press, because
 * press flips the flag it finds without reading the store again. SoundSwitchMenu holds two such
 * states with different keys and passes button handlers, field listing and checks on to them.
 */
#include "game/ui/sound_switch.h"

#include "engine/core/scene_fault.h"
#include "engine/storage/preferences.h"
#include "engine/ui/image.h"
#include "game/ui/button_number.h"

namespace game {

namespace {
engine::Image& imageOf(engine::Node& button) {
    if (auto* image = button.get<engine::Image>()) return *image;
    throw engine::SceneFault("the sound button " + button.path() + " has no Image");
}
}  // namespace

void SoundSwitchState::open(engine::World& world) {
    // Any stored value other than 1 counts as sound on.
    isSound = world.prefs().getInt(key) == 1;
    imageOf(*soundButton).picture = isSound ? SoundOff : SoundOn;
}

void SoundSwitchState::press(engine::World& world) {
    // The picture changes on the button just pressed, not on soundButton. If nothing is selected
    // or the button has no Image, this throws before the flag or the store has changed.
    engine::Image& image = imageOf(selectedButton(world));
    if (isSound) {
        image.picture = SoundOn;
        world.prefs().setInt(key, 0);
    } else {
        image.picture = SoundOff;
        world.prefs().setInt(key, 1);
    }
    isSound = !isSound;
}

void SoundSwitchState::fields(engine::FieldVisitor& v, const std::string& prefix) const {
    v((prefix + "isSound").c_str(), isSound);
    v((prefix + "SoundOn").c_str(), SoundOn);
    v((prefix + "SoundOff").c_str(), SoundOff);
    v((prefix + "soundButton").c_str(), soundButton);
}

void SoundSwitchState::check(const engine::Node& owner, engine::SceneReport& report) const {
    if (SoundOn.empty() || SoundOff.empty()) report.fault(owner, "SoundOn and SoundOff need pictures");
    if (engine::Node* b = soundButton.get(); !b || !b->get<engine::Image>())
        report.fault(owner, "soundButton must be set to a button with an Image");
}

void SoundSwitchMenu::SoundSwitch() { sound.press(world()); }
void SoundSwitchMenu::EffectsSwitch() { effects.press(world()); }

void SoundSwitchMenu::openSwitches() {
    sound.open(world());
    effects.open(world());
}

void SoundSwitchMenu::switchFields(engine::FieldVisitor& v) const {
    sound.fields(v);
    // The prefix keeps the names apart, as both switches list the same four fields.
    effects.fields(v, "effects.");
}

void SoundSwitchMenu::checkSwitches(engine::SceneReport& report) const {
    sound.check(node(), report);
    effects.check(node(), report);
}

}  // namespace game
