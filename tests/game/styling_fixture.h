// A small hair-styling level: the controller's core (level_fixture.h) plus the real
// hair-care and styling kits, so pages, tools, grids and hair are laid out as in the
// game. The test opens the styling table as the spa's end does and plays it through
// input: tap the arrows and buttons, press a tool and hold it on a point. With
// `spacedPoints`, the hair's points are a row far enough apart that a tool touches one
// at a time, so a test can count them.
#pragma once

#include <string>

#include "content/common/level_kit_hair_care.h"
#include "content/common/level_kit_styling.h"
#include "engine/physics/box_trigger.h"
#include "engine/render/sprite.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"
#include "game/level/drag_tool.h"
#include "level_fixture.h"

namespace test {

class StylingLevel : public LevelFixture {
public:
    void openStyling(const std::string& scene, int spacedPoints = 0) {
        for (const char* clip : {"dryer", "comb", "spray"}) world.audio().registerClip(clip, 0.3f);
        open(scene, [spacedPoints](engine::World& w, game::level3& l) {
            content::LevelLayout layout{.nextLevel = "level2"};
            engine::Node& holder = w.createNode("toolTray");
            engine::Node& tray = w.createNode("group1", &holder);
            l.group1 = tray;
            engine::Node& girl = w.createNode("girl");
            w.createNode("hairG", &girl);
            content::addHairCare(w, l, layout, tray);
            content::addStyling(w, l, girl, layout);
            if (spacedPoints > 0) l.hairMask = layer(w, "rowOfPoints", spacedPoints).child(1);
        });
        play.frames();
        level().stopRoutine("adLoad");
        level().startRoutine(std::string("hairStyleWorkingCome"));
        play.seconds(2.2f);
    }

    engine::Node& page(int k) { return level().table->child(size_t(k)); }
    engine::Node& styleButton(int k) { return *page(k / 2).findChild("styles")->findChild(std::to_string(k)); }
    engine::Node& arrow(const char* name) { return *level().tableF->findChild(name); }
    // Taps an arrow and waits for the pages to rest.
    void turn(const char* name, int times = 1) {
        for (int i = 0; i < times; ++i) {
            play.tap(arrow(name).position());
            play.seconds(0.45f);
        }
    }
    void turnTo(int k) {
        while (level().arrowCounter < k) turn("arrowNext");
        while (level().arrowCounter > k) turn("arrowBack");
    }
    // Taps the style button and waits for the comb to come in.
    void chooseStyle(int k) {
        turnTo(k / 2);
        play.tap(styleButton(k).position());
        play.seconds(0.55f);
    }
    engine::Node& gridButton(const engine::NodeRef& grid, int k) {
        return grid->child(0).child(0).child(size_t(k));
    }
    // Clicks a grid's button as a finger does, where it is on screen.
    void click(engine::Node& button) {
        engine::Vec2 at = button.get<engine::Button>()->centre();
        play.tap(engine::Vec3{at.x, at.y, 0});
    }
    std::vector<engine::Node*> points() {
        std::vector<engine::Node*> out;
        for (engine::Node* p : level().hairMask->children()) out.push_back(p);
        return out;
    }
    // Presses `tool` and keeps the finger down; `touch` then moves it onto a point.
    void take(engine::Node& tool) {
        play.press(tool.position());
        play.frames(2);
    }
    void touch(engine::Node& point) {
        play.moveTo(point.position());
        play.frames(3);
    }
    void letGo() {
        play.release(level().hairMask->position());
        play.frames();
    }
    // Combs (or sprays, or curls) over every point with the held tool.
    void applyAll(engine::Node& tool) {
        take(tool);
        for (engine::Node* p : points())
            if (p->activeInTree()) touch(*p);
        letGo();
    }
    void combStyle(int k) {
        chooseStyle(k);
        applyAll(*level().brush1);
        play.seconds(1.0f);
    }

    float bar() { return level().statusSlider->value(); }
    bool barShown() { return level().statusSlider->node().active(); }
    float alpha(const engine::NodeRef& n) { return n->get<engine::Sprite>()->colour.a; }
    const std::string& picture(const engine::NodeRef& n) { return n->get<engine::Sprite>()->picture; }
    bool armed(const engine::NodeRef& tool) {
        return tool->get<engine::BoxTrigger>()->enabled() && !tool->get<game::level3DragTool>()->isStop;
    }
    bool pressable(const engine::Node& n) { return n.get<engine::BoxTrigger>()->enabled(); }
    engine::Vec3 away() { return level().gridPos2->position() + engine::Vec3{10, 0, 0}; }
};

}  // namespace test
