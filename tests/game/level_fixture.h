// A small level for the level controller's tests: one scene carrying the controller
// with its core objects and whatever stage objects the test adds. A scene named after
// one of the game's levels gets that level's plans, as its builders fill them in; any
// other name gets none. Tools and coverage layers come from the real builders, so they
// are laid out as in the game.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "content/common/level_kit_hair_care.h"
#include "content/common/level_kit_nails.h"
#include "content/common/level_kit_spa.h"
#include "content/common/level_kit_tools.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/sound.h"
#include "engine/core/world.h"
#include "engine/effects/animation.h"
#include "engine/effects/particles.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene_registry.h"
#include "engine/ui/slider.h"
#include "game/stages/level3.h"
#include "game/level/sounds_managerr.h"
#include "support/level_play.h"

namespace test {

// Where the fixture puts things: the head collider and the tools' homes.
inline constexpr engine::Vec3 kHead{0, 3, 0};
inline constexpr engine::Vec3 kToolHome{-3, -6, 0};

class LevelFixture {
public:
    using Stage = std::function<void(engine::World&, game::level3&)>;

    // Builds `scene` and makes it live; the first frame has not run yet.
    template <class Controller = game::level3>
    void open(const std::string& scene, Stage stage = {}) {
        registerClips();
        world.scenes().add(scene, [scene, stage](engine::World& w) {
            game::level3& l = core<Controller>(w);
            planAs(scene, l);
            if (stage) stage(w, l);
        });
        world.loadSceneNow(scene);
    }

    // Builds `scene` around a controller with a part list of its own, which the test
    // declares; `stage` builds the rest and fills in the plans.
    template <class Controller>
    void openParts(const std::string& scene, std::function<void(engine::World&, Controller&)> stage) {
        registerClips();
        world.scenes().add(scene, [stage](engine::World& w) { stage(w, core<Controller>(w)); });
        world.loadSceneNow(scene);
    }

    game::level3& level() { return *game::level3::Instance(); }
    std::vector<std::string> faults() {
        std::vector<std::string> out;
        for (const std::string& line : world.log().all())
            if (line.find("scene fault") != std::string::npos) out.push_back(line);
        return out;
    }

    // A tool as the game builds it, at `home` (world), with its contact collider.
    static engine::Node& tool(engine::World& w, const std::string& name, const std::string& contact,
                              engine::Vec3 home = kToolHome) {
        engine::Node& slot = w.createNode("slot_" + name);
        slot.setLocalPosition(home);
        engine::Node& t = content::addTool(w, slot, {.name = name, .picture = name});
        if (!contact.empty()) content::addContactCollider(w, t, contact, {0.9f, 0.9f});
        return t;
    }
    // A coverage layer of `count` points in a row at y = 2, 1.5 units apart.
    static engine::Node& layer(engine::World& w, const std::string& name, int count) {
        content::CoverageLayerDef def{.name = name, .picture = "foam", .at = {0, 2, 0}, .pictureSize = {6, 3}};
        for (int i = 0; i < count; ++i) def.points.push_back({-4.5f + 1.5f * float(i % 7), -1.5f * float(i / 7)});
        return content::addCoverageLayer(w, def);
    }
    static engine::Sprite& sprite(engine::World& w, const std::string& name, float alpha) {
        auto& s = w.createNode(name).add<engine::Sprite>();
        s.colour.a = alpha;
        return s;
    }

    engine::World world;
    Player play{world};

    // The plans the builders of the game's level `scene` fill in.
    static void planAs(const std::string& scene, game::level3& l) {
        using Opening = game::LevelPlan::Opening;
        if (scene == "level1" || scene == "level2") {
            content::planHairSpa(l);
            content::planHairCare(l);
            if (scene == "level1") content::planSteamer(l);
            if (scene == "level2") content::planHaircut(l);
            l.spaPlan.dryerAirStays = scene == "level2";
            l.stylingPlan.styling = true;
            l.stylingPlan.curlsShrinkHair = scene == "level2";
        } else if (scene == "level3") {
            l.stylingPlan.makeUp = true;
            l.levelPlan.opening = Opening::FirstGrid;
        } else if (scene == "level4") {
            l.stylingPlan.dressUp = true;
            l.nailPlan.board = true;
            l.levelPlan.opening = Opening::DecorationBoard;
        } else if (scene == "level5") {
            content::planHandSpa(l);
            content::planNailCare(l);
            l.nailPlan.board = true;
        }
    }

private:
    void registerClips() {
        world.log().setEcho(false);
        for (const char* clip : {"click", "rub", "complete", "voice", "water", "drops", "levelup"})
            world.audio().registerClip(clip, 0.5f);
    }

    template <class Controller>
    static Controller& core(engine::World& w) {
        engine::Node& root = w.createNode("LevelController");
        auto& l = root.add<Controller>();
        auto sound = [&](const char* name, const char* clip) -> engine::Sound& {
            auto& s = w.createNode(name, &root).add<engine::Sound>();
            s.clip = clip;
            return s;
        };
        l.completion = sound("completion", "complete");
        l.rubSound = sound("rubSound", "rub");
        l.clickSound = sound("clickSound", "click");
        l.FingerEffect = w.createNode("FingerEffect").add<engine::Particles>();
        l.explosion.push_back(w.createNode("explosion").add<engine::Particles>());
        auto& bar = w.createNode("statusSlider").add<engine::Slider>();
        l.statusSlider = bar;
        l.rays = w.createNode("rays");
        engine::Node& hand = w.createNode("handIndi");
        hand.add<engine::Animation>().clips["handIndiEyeBrow"] = {};
        hand.setActive(false);
        l.handIndi = hand;
        engine::Node& head = w.createNode("headCollider");
        head.setLocalPosition(kHead);
        auto& area = head.add<engine::BoxTrigger>();
        area.size = {4, 4};
        area.setEnabled(false);
        l.headCollider = head;
        engine::Node& eyes = w.createNode("eyeBlink2");
        eyes.setActive(false);
        l.eyeBlink2 = eyes;
        engine::Node& panel = w.createNode("levelUp");
        l.levelUpSound = sound("levelUpSound", "levelup");
        l.levelUpParticle = w.createNode("levelUpParticle", &panel).add<engine::Particles>();
        panel.setActive(false);
        l.levelUp = panel;

        auto& voices = w.createNode("SoundsManager").add<game::SoundsManagerr>();
        voices.ExpressionSound.push_back(sound("voice", "voice"));
        return l;
    }
};

}  // namespace test
