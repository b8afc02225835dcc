// A small hair-spa level for the drying, cutting, combing, oil and steam stages: the
// controller's core (level_fixture.h) plus the real hair-care kit, so the tools, the
// oil layer, the steamer and the styling table are laid out as in the game. A test
// starts the stage it plays by its prompt's name, with the tray where the chain leaves
// it, and plays it through input: press the pulsing tool, hold it on its target.
#pragma once

#include <string>

#include "content/common/level_kit_hair_care.h"
#include "engine/audio/sound.h"
#include "engine/render/sprite.h"
#include "engine/routines/routine_scheduler.h"
#include "game/level/drag_tool.h"
#include "level_fixture.h"

namespace test {

class HairCareLevel : public LevelFixture {
public:
    // "level1" gets the steamer, "level2" the scissors and comb, any other scene both.
    void openCare(const std::string& scene) {
        for (const char* clip : {"dryer", "snip", "comb"}) world.audio().registerClip(clip, 0.3f);
        open(scene, [scene](engine::World& w, game::level3& l) {
            content::LevelLayout layout;
            engine::Node& holder = w.createNode("toolTray");
            holder.setLocalPosition({0, -6, 0});
            engine::Node& tray = w.createNode("group1", &holder);
            l.group1 = tray;
            l.waterDrops = sprite(w, "waterDrops", 1).node();
            content::addHairCare(w, l, layout, tray);
            if (scene != "level1") content::addHaircut(w, l, layout, tray);
            if (scene != "level2") content::addSteamer(w, l, layout);
        });
        play.frames();
        level().stopRoutine("adLoad");
    }

    // Starts a stage's prompt with the tray at `trayX`, as the chain leaves it.
    void prompt(const std::string& routine, float trayX = 0) {
        level().group1->setLocalPosition({trayX, 0, 0});
        level().startRoutine(routine);
    }
    // Waits for `tool` to pulse and presses it, leaving the finger down.
    engine::Node& take(engine::NodeRef tool) {
        bool armed = playUntil(play, [&] { return pulsingTool(world) == tool.get(); }, 4);
        EXPECT_TRUE(armed) << tool->name() << " never pulsed";
        play.press(tool->position());
        play.frames();
        return *tool;
    }
    // Moves the held finger to `at` and keeps it there until `calls` contact steps have
    // reached the stage's handler, or one of them completed the stage, or `frames` ran
    // out; returns how many did. A call is seen as a change of the fill (the completing
    // one resets it to 0); at 60 frames a second a frame holds at most one physics step.
    int rub(engine::Vec3 at, int calls, int frames = 900) {
        play.moveTo(at);
        int seen = 0;
        float last = level().fillValue;
        for (int i = 0; i < frames && seen < calls; ++i) {
            play.frames();
            float now = level().fillValue;
            if (now == last) continue;
            ++seen;
            if (now == 0) break;
            last = now;
        }
        return seen;
    }
    bool stopped(const engine::NodeRef& tool) { return tool->get<game::level3DragTool>()->isStop; }
    float bar() { return level().statusSlider->value(); }
    bool barShown() { return level().statusSlider->node().active(); }
    float alpha(engine::Node& n) { return n.get<engine::Sprite>()->colour.a; }
    size_t running(const char* routine) { return world.routines().count(&level(), routine); }
    bool voicePlaying() { return world.findByName("voice")->get<engine::Sound>()->playing(); }
};

}  // namespace test
