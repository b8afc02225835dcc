/*
 * Runs the grown-ups' screen, whose two choices live in the stored preferences and not in the
 * panel. A press on either switch reads the stored value, writes the next one, and then redraws
 * the label by reading the store again. onCreate draws both labels through the same show methods,
 * so the screen opens on what was last stored.
 */
#include "game/shell/consent_panel.h"

#include "engine/core/scene_fault.h"
#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/storage/preferences.h"
#include "game/family/ad_profile.h"
#include "game/shell/language.h"
#include "game/shell/preference_keys.h"

namespace game {

void ConsentPanel::onCreate() {
    openSwitches();
    showProfile();
    showLanguage();
}

void ConsentPanel::Continue() { world().loadScene("MainScene"); }

// The ad controller picks the stored choice up in its next frame.
void ConsentPanel::ProfileSwitch() {
    bool families = adProfile(world()) == AdProfile::Families;
    storeAdProfile(world(), families ? AdProfile::Standard : AdProfile::Families);
    showProfile();
}

void ConsentPanel::showProfile() {
    bool families = adProfile(world()) == AdProfile::Families;
    engine::Image* image = profileButton ? profileButton->get<engine::Image>() : nullptr;
    // Checked before either part changes, so a missing one can't leave the picture and the text
    // telling different things.
    if (!image || !profileText) throw engine::SceneFault("the ad profile switch needs its button and text");
    image->picture = families ? FamiliesOn : FamiliesOff;
    profileText->text = families ? "On" : "Off";
}

void ConsentPanel::LanguageSwitch() {
    int choice = world().prefs().getInt(kLanguageKey);
    // Steps through 0 to 6 and round again: 0 gives 1, 5 gives 6, and 6 gives 0. A stored number
    // outside that range, such as -1 or 9, also restarts at 0.
    choice = choice >= 0 && choice < kLanguageCount ? choice + 1 : 0;
    world().prefs().setInt(kLanguageKey, choice);
    // Reads the choice back from the preferences, so it has to follow setInt.
    applyLanguage(world());
    showLanguage();
}

void ConsentPanel::showLanguage() {
    if (!languageText) throw engine::SceneFault("the language switch needs its text");
    int choice = world().prefs().getInt(kLanguageKey);
    // Choices count from 1 and the array from 0: choice 2 shows kLanguages[1], "Español".
    languageText->text = choice >= 1 && choice <= kLanguageCount ? kLanguages[choice - 1].name : "Device language";
}

void ConsentPanel::fields(engine::FieldVisitor& v) {
    switchFields(v);
    v("profileButton", profileButton);
    v("profileText", profileText);
    v("FamiliesOn", FamiliesOn);
    v("FamiliesOff", FamiliesOff);
    v("profile", adProfileName(adProfile(world())));
    v("languageText", languageText);
    v("language", world().prefs().getInt(kLanguageKey));
}

void ConsentPanel::checkScene(engine::SceneReport& report) {
    checkSwitches(report);
    if (FamiliesOn.empty() || FamiliesOff.empty()) report.fault(node(), "FamiliesOn and FamiliesOff need pictures");
}

}  // namespace game
