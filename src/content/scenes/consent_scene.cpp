// "ConsentScene", the grown-ups' screen: what the game keeps and what leaves the device,
// in plain words, with the ad profile switch, the two sound switches and the language
// switch, and a continue button to the main menu. The main menu reaches it through the parental gate.
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/shell/consent_panel.h"

namespace content {

namespace {
const char* const kLines[] = {
    "What Sparkle Salon keeps, on this device only:",
    "the chosen girl and level, the sound switches,",
    "the ad choice below, and the album's pictures.",
    "The pictures are never shared or uploaded.",
    "Nothing else leaves this device, except",
    "the requests for the ads that keep it free.",
};
}  // namespace

void buildConsentScene(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& consent = w.createNode("ConsentScene").add<game::ConsentPanel>();
    addMenuTitle(w, "For Grown-ups");

    engine::Image& card = addImage(w, nullptr, "Card", "panel", {0, -0.3f, 0}, {10.6f, 12.6f});
    engine::Node& c = card.node();
    addImage(w, &c, "Icon", "shell_shield", {0, 5.0f, 0}, {1.4f, 1.4f});
    float y = 3.8f;
    for (const char* line : kLines) {
        addLabel(w, &c, "Line", line, {0, y, 0}, {9.8f, 0.6f}, 0.36f);
        y -= 0.62f;
    }

    // The profile switch: a pill that reads On or Off, and what "families" means.
    addLabel(w, &c, "ProfileTitle", "Ads for families", {-1.5f, -0.5f, 0}, {5.6f, 0.8f}, 0.5f);
    engine::Button& profile = addButton(w, &c, "ProfileButton", "button_green", {3.0f, -0.5f, 0}, {2.8f, 1.3f});
    consent.profileButton = profile.node();
    consent.profileText = addLabel(w, &profile.node(), "Text", "On", {0, 0.05f, 0}, {2.4f, 1.0f}, 0.55f, {1, 1, 1, 1});
    consent.FamiliesOn = "button_green";
    consent.FamiliesOff = "button_purple";
    bindHandler(profile, consent, "ProfileSwitch", &game::ConsentPanel::ProfileSwitch);
    addLabel(w, &c, "ProfileHint", "Child-directed, rated G, only between levels", {0, -1.5f, 0}, {9.8f, 0.6f},
             0.33f);

    engine::Button& music = addSoundButton(w, &c, {-1.6f, -2.95f, 0}, consent.sound);
    bindHandler(music, consent, "SoundSwitch", &game::ConsentPanel::SoundSwitch);
    addLabel(w, &c, "MusicCaption", "Music", {-1.6f, -4.35f, 0}, {2.6f, 0.6f}, 0.4f);
    engine::Button& effects = addEffectsButton(w, &c, {1.6f, -2.95f, 0}, consent.effects);
    bindHandler(effects, consent, "EffectsSwitch", &game::ConsentPanel::EffectsSwitch);
    addLabel(w, &c, "EffectsCaption", "Sounds", {1.6f, -4.35f, 0}, {2.6f, 0.6f}, 0.4f);

    // The language: the device's until a grown-up picks one; a press takes the next.
    addLabel(w, &c, "LanguageTitle", "Language", {-2.65f, -5.2f, 0}, {3.8f, 0.8f}, 0.45f);
    engine::Button& language = addButton(w, &c, "LanguageButton", "button_purple", {1.95f, -5.2f, 0}, {5.0f, 1.0f});
    consent.languageText =
        addLabel(w, &language.node(), "Text", "", {0, 0.04f, 0}, {4.6f, 0.8f}, 0.38f, {1, 1, 1, 1});
    bindHandler(language, consent, "LanguageSwitch", &game::ConsentPanel::LanguageSwitch);

    engine::Button& go = onBottomRow(
        addPillButton(w, nullptr, "ContinueButton", "button_green", "Continue", {0, -8.2f, 0}, {5.5f, 2.0f}));
    bindHandler(go, consent, "Continue", &game::ConsentPanel::Continue);

    addSceneFrame(w, kMenuMusic);
}

}  // namespace content
