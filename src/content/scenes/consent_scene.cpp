// "ConsentScene": a short, friendly note for the grown-ups about what the game keeps and
// why it shows ads, with a continue button to the main menu.
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "game/shell/consent_panel.h"

namespace content {

namespace {
const char* const kLines[] = {
    "Sparkle Salon keeps just three numbers",
    "on this device: sound on or off,",
    "the chosen girl and the chosen level.",
    "",
    "Ads keep the game free. They may use",
    "this device's advertising identifier.",
    "",
    "Tap Continue when you are ready!",
};
}  // namespace

void buildConsentScene(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& consent = w.createNode("ConsentScene").add<game::ConsentPanel>();
    addMenuTitle(w, "Hello, Grown-ups!");

    engine::Image& card = addImage(w, nullptr, "Card", "panel", {0, -0.4f, 0}, {9.0f, 11.6f});
    addImage(w, &card.node(), "Icon", "shell_shield", {0, 3.9f, 0}, {1.8f, 1.8f});
    float y = 2.4f;
    for (const char* line : kLines) {
        if (*line) addLabel(w, &card.node(), "Line", line, {0, y, 0}, {8.6f, 0.7f}, 0.42f);
        y -= 0.75f;
    }
    engine::Button& go =
        addPillButton(w, nullptr, "ContinueButton", "button_green", "Continue", {0, -7.6f, 0}, {5.5f, 2.2f});
    bindHandler(go, consent, "Continue", &game::ConsentPanel::Continue);

    addSceneFrame(w);
}

}  // namespace content
