#include "content/common/level_kit.h"
#include "content/common/level_kit_tools.h"

#include "content/common/album_camera_button.h"
#include "content/common/girl_figure.h"
#include "content/common/level_home_button.h"
#include "content/common/scene_frame.h"
#include "content/common/ui_parts.h"
#include "engine/effects/animation.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/slider.h"
#include "game/stages/level3.h"
#include "game/level/sounds_managerr.h"
#include "game/motion/rotate.h"

namespace content {

namespace {

// The girl's voice expressions, one of which every completion plays.
void addSoundLibrary(engine::World& w) {
    engine::Node& library = w.createNode("SoundsManager");
    auto& sounds = library.add<game::SoundsManagerr>();
    for (int i = 1; i <= 5; ++i) {
        std::string clip = "voice" + std::to_string(i);
        engine::Sound& voice = addSound(w, &library, clip, clip);
        voice.voice = true;
        sounds.ExpressionSound.push_back(voice);
    }
}

// Points down at where the held tool must work: the fingertip is the object's origin,
// and the picture bobs on a child so the code's placing is never overridden.
engine::Node& addHandIndicator(engine::World& w) {
    engine::Node& hand = w.createNode("handIndi");
    // This clip has scale keys only, so playing it on the root leaves the position set by the
    // controller alone. Scaling about the root's origin also keeps the fingertip on its target
    // while the hand shrinks to 0.85.
    auto& tap = hand.add<engine::Animation>();
    tap.clips["handIndiEyeBrow"] = {.length = 0.8f, .loop = true,
                                    .keys = {{.time = 0, .scale = engine::Vec3{1, 1, 1}},
                                             {.time = 0.4f, .scale = engine::Vec3{0.85f, 0.85f, 1}},
                                             {.time = 0.8f, .scale = engine::Vec3{1, 1, 1}}}};
    tap.clip = "handIndiEyeBrow";
    engine::Sprite& picture =
        addSpriteNode(w, &hand, "pointer", "hand_pointer", {0.15f, 0.85f, 0}, {1.7f, 1.7f}, level_order::kHandIndicator);
    // The first and last keys equal the picture's resting place, so the loop has no jump. The bob
    // rises 0.35 units, from y = 0.85 to 1.2, and returns within 0.7 seconds.
    picture.node().add<engine::Animator>().clip = {.length = 0.7f, .loop = true,
                                                  .keys = {{.time = 0, .position = engine::Vec3{0.15f, 0.85f, 0}},
                                                           {.time = 0.35f, .position = engine::Vec3{0.15f, 1.2f, 0}},
                                                           {.time = 0.7f, .position = engine::Vec3{0.15f, 0.85f, 0}}}};
    hand.setActive(false);
    return hand;
}

// Pressing "replay", "next" or "selection" leaves the level through the controller.
// The card and what lies on it are laid out for its full size around its middle, then
// placed and sized as the level's layout says.
engine::Node& addLevelUpPanel(engine::World& w, game::level3& level, const LevelLayout& layout) {
    engine::Node& panel = w.createNode(kLevelUpName);
    // A clear blocker takes every press, so nothing behind the panel reacts any more,
    // and the finished look stays bright to admire.
    addShade(w, panel, {0, 0, 0, 0});
    const float s = layout.levelUpScale;
    auto at = [&](float x, float y) { return layout.levelUpAt + engine::Vec3{x, y, 0} * s; };
    auto size = [&](float x, float y) { return engine::Vec2{x, y} * s; };
    addImage(w, &panel, "Card", "levelup_panel", at(0, 0), size(9.2f, 10.4f));
    // On the ribbon: its middle is 1.84 below the card's top.
    addLabel(w, &panel, "Title", "Well done!", at(0, 3.36f), size(7.0f, 1.2f), 0.9f * s, {1, 1, 1, 1});
    addLabel(w, &panel, "Hint", "She looks lovely!", at(0, -1.2f), size(7.6f, 1.0f), 0.6f * s);

    engine::Button& replay = addButton(w, &panel, kReplayName, "level_replay", at(-2.8f, -3.5f), size(2.2f, 2.2f));
    bindHandler<game::LevelCore>(replay, level, "replay", &game::LevelCore::replay);
    engine::Button& next = addButton(w, &panel, kNextName, "button_next", at(0, -3.5f), size(2.6f, 2.6f));
    engine::Ref<game::level3> target(level);
    const std::string nextLevel = layout.nextLevel;
    next.bind("level3.nextlevel(\"" + nextLevel + "\")", [target, nextLevel] { target->nextlevel(nextLevel); });
    engine::Button& selection = addButton(w, &panel, kSelectionName, "level_menu", at(2.8f, -3.5f), size(2.2f, 2.2f));
    bindHandler<game::LevelCore>(selection, level, "GoToSelection", &game::LevelCore::GoToSelection);

    engine::Particles& party = addBurst(w, &panel, "levelUpParticle", "star", 40, 7);
    party.node().setLocalPosition(at(0, 1.9f));
    party.sortingOrder = level_order::kBursts;
    level.levelUpParticle = party;
    level.levelUpSound = addSound(w, &panel, "levelUpSound", "levelup");
    engine::Node& camera = addAlbumCamera(w, panel, layout.levelUpCameraAt, 1.8f);
    // The camera's message waits at the screen's bottom; a card reaching down there has
    // it just under its edge instead, clear of its buttons.
    engine::Node& message = *camera.findChild("Message");
    const float cardBottom = at(0, -5.2f).y, half = message.get<engine::Image>()->halfExtents().y;
    if (message.position().y + half > cardBottom)
        message.setPosition({message.position().x, cardBottom - half - 0.15f, 0});
    panel.setActive(false);
    return panel;
}

}  // namespace

LevelKit addLevelKit(engine::World& w, const LevelLayout& layout, const std::function<void(LevelKit&)>& stages) {
    addSceneFrame(w, kLevelMusic);
    addBackdrop(w, layout.backdrop);
    engine::Node& girl = addGirl(w, nullptr, layout.girlAt, layout.girlScale);

    engine::Node& controller = w.createNode(kControllerName);
    auto& level = controller.add<game::level3>();
    level.eyeBlink2 = girl.findChild("eyeBlink2");
    level.completion = addSound(w, &controller, "completion", "complete");
    level.rubSound = addSound(w, &controller, "rubSound", "rub");
    level.clickSound = addSound(w, &controller, "clickSound", "click");
    addSoundLibrary(w);

    engine::Node& head = w.createNode("headCollider");
    head.setLocalPosition(layout.headAt);
    auto& headArea = head.add<engine::BoxTrigger>();
    headArea.size = layout.headSize;
    headArea.setEnabled(false);  // only the tools that rub the head switch it on
    level.headCollider = head;

    engine::Sprite& rays = addSpriteNode(w, nullptr, "rays", "rays", {100, 0, 0}, {3.4f, 3.4f}, level_order::kRays);
    rays.node().add<game::Rotate>().speed = 0.6f;
    level.rays = rays.node();
    level.handIndi = addHandIndicator(w);

    const char* bursts[] = {"star", "heart", "sparkle"};
    for (int i = 0; i < 3; ++i) {
        engine::Particles& burst = addBurst(w, nullptr, "explosion" + std::to_string(i), bursts[i], 28, 5.5f);
        burst.node().setLocalPosition(layout.headAt);
        burst.sortingOrder = level_order::kBursts;
        level.explosion.push_back(burst);
    }
    engine::Particles& finger = addBurst(w, nullptr, "FingerEffect", "sparkle", 8, 2.2f);
    finger.size = 0.3f;
    finger.sortingOrder = level_order::kFingerEffect;
    level.FingerEffect = finger;

    auto& bar = w.createNode("statusSlider").add<engine::Slider>();
    bar.node().setLocalPosition(layout.barAt);
    bar.size = {7.6f, 0.8f};
    anchorTo(bar.node(), engine::ScreenAnchor::Edge::Top);
    bar.node().setActive(false);
    level.statusSlider = bar;

    LevelKit kit{controller, level, girl};
    if (stages) stages(kit);
    addLevelHome(w);
    level.levelUp = addLevelUpPanel(w, level, layout);
    return kit;
}

}  // namespace content
