// "MainScene", where the game starts: the title, the girl waving her eyes after the
// finger, the play button gliding up into place, rate, more games, the parents' button
// and the two sound switches.
#include "content/common/girl_figure.h"
#include "content/common/parental_gate_panel.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "content/scenes/menu_common.h"
#include "content/scenes/shell_scenes.h"
#include "engine/render/camera.h"
#include "game/motion/scale_helper2.h"
#include "game/shell/main_controller.h"

namespace content {

namespace {
// Where the play button ends up. The marker node and the burst both take their place from it, so
// they move together when it changes.
constexpr engine::Vec3 kPlayRest{0, -5.1f, 0};
// Below the screen, however tall it is: 2.5 units past the view's bottom edge.
constexpr engine::Vec3 kPlayStart{0, -12.5f, 0};
}  // namespace

// The controller is made early because the buttons below bind to its methods and the play button's
// parts are stored in its fields.
void buildMainScene(engine::World& w) {
    addBackdrop(w, "shell_menuBg");
    auto& menu = w.createNode("MainController").add<game::MainController>();
    addMenuTitle(w, "Sparkle Salon");
    addGirl(w, nullptr, {0, 2.9f, 0}, 0.58f);

    // An empty node that only marks a position. The controller gets it as `playBtnPos` along with
    // the button itself, which is created at `start`, not here.
    engine::Node& rest = w.createNode("playBtnPos");
    rest.setLocalPosition(kPlayRest);
    // A taller view reaches further down, so its margin is taken off as well: with a margin of 2
    // the button starts at y -14.5 instead of -12.5. Without this it could already be in sight on
    // a tall screen.
    engine::Vec3 start = kPlayStart - engine::Vec3{0, w.camera().viewMargin(), 0};
    engine::Button& play = addPillButton(w, nullptr, "PlayButton", "button_pink", "Play", start, {5.0f, 2.0f});
    addImage(w, &play.node(), "Icon", "icon_play", {-1.7f, 0.05f, 0}, {1.0f, 1.0f});
    // The pulse is left enabled, unlike the one on the girl selection's go button, which waits for
    // a choice.
    auto& pulse = play.node().add<game::ScaleHelper2>();
    pulse.FinalScale = {1.1f, 1.1f, 1};
    pulse.easeType = engine::Ease::InOutSine;
    pulse.loopType = engine::LoopMode::PingPong;
    pulse.time = 0.6f;
    bindHandler(play, menu, "ToSelection", &game::MainController::ToSelection);

    engine::Particles& burst = addBurst(w, nullptr, "playPart", "sparkle", 24, 4.0f);
    burst.colour = {1.0f, 0.85f, 0.35f, 1};
    // The burst sits at the resting place and has no parent, so it does not travel with the
    // button.
    burst.node().setLocalPosition(kPlayRest);
    menu.playPart = burst;
    menu.playBtnPos = rest;
    menu.PlayButton = play.node();
    menu.clickSOund = addSound(w, nullptr, "ClickSound", "click");

    engine::Button& rate = onBottomRow(
        addRoundButton(w, nullptr, "RateButton", "shell_roundYellow", "shell_star", {kMenuLeftX, kMenuBottomRow, 0}));
    bindHandler(rate, menu, "RateUs", &game::MainController::RateUs);
    engine::Button& more = onBottomRow(addRoundButton(w, nullptr, "MoreGamesButton", "shell_roundPurple",
                                                      "shell_moreGames", {kMenuSecondX, kMenuBottomRow, 0}));
    bindHandler(more, menu, "MoreGame", &game::MainController::MoreGame);
    // Smaller and 0.5 lower than its neighbours, at y -8.3; 2.2 wide around x 0, it fits between
    // the second left place and the music switch.
    engine::Button& parents = onBottomRow(addPillButton(w, nullptr, "ParentsButton", "button_purple", "Parents",
                                                        {0, kMenuBottomRow - 0.5f, 0}, {2.2f, 0.9f}));
    // Relies on `addPillButton` naming its caption's node "Text" and putting a Label on it;
    // neither lookup is checked, so a rename there must be followed here.
    parents.node().findChild("Text")->get<engine::Label>()->fontSize = 0.38f;
    bindHandler(parents, menu, "Parents", &game::MainController::Parents);
    // The three ways past the parental gate show its lock.
    for (engine::Button* gated : {&rate, &more, &parents}) addGateLock(w, gated->node(), gated->size);
    // The helper ties the button to the switch state kept in the controller; the press is bound
    // separately on the next line.
    engine::Button& sound = onBottomRow(addSoundButton(w, nullptr, {kMusicX, kMenuBottomRow, 0}, menu.sound));
    bindHandler(sound, menu, "SoundSwitch", &game::MainController::SoundSwitch);
    engine::Button& effects = onBottomRow(addEffectsButton(w, nullptr, {kEffectsX, kMenuBottomRow, 0}, menu.effects));
    bindHandler(effects, menu, "EffectsSwitch", &game::MainController::EffectsSwitch);

    addSceneFrame(w, kMenuMusic);
    markMenu(w);
}

}  // namespace content
