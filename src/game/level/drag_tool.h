// The tool component: every object the player can pick up in a level (and the pressable
// markers that are not dragged) carries one. A press runs the object's rows of the press
// table (hand indicator, the collider it must touch, its size), a drag makes it follow
// the finger, a release runs the release table and lets it slide home by a fixed step
// per frame. A tray tool pressed before its turn (stopped, its pulse off) wags its
// rotation instead of moving, so a child sees it is not yet its turn. Trigger contacts of
// the object go through the contact tables to the level controller's stage handlers.
// Everything is decided by the object's name and tag, and how it moves by the stage
// family that declares it (a few work where they stand or stay where they are dropped).
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/tweens/tweens.h"
#include "game/level/level_core.h"

namespace game {

class level3DragTool : public engine::Behaviour {
public:
    bool isStop = false;  // ignores dragging and release (a stage prompt clears it)
    bool isDone = false;  // state: sliding back to its home after a release

    // The slide home, in world units per frame (not scaled by frame time).
    static constexpr float kSlideStep = 0.3f;
    // The wag of a stopped tool: swings of up to this many degrees, settling over kWagTime.
    static constexpr float kWagDegrees = 9;
    static constexpr float kWagTime = 0.3f;

    const char* typeName() const override { return "level3DragTool"; }
    void onStart() override;
    void onUpdate() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onContactBegin(engine::Trigger& other) override;
    void onContactContinue(engine::Trigger& other) override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;
    // A slide home still under way ends at once at home, so that a tween of the tool or
    // of its holder (a page turning away, a brush parked) is not pulled back into view.
    void finishSlide();

private:
    LevelCore& controller() const;
    LevelCore::Motion motion() const;
    bool beforeItsTurn() const;
    void startWag();
    // A wag still running ends at once at its rest rotation, so presses never add up.
    void settleWag();

    engine::Vec3 startPos{};  // state: the world position it slides back to
    engine::TweenId wag_{};
    engine::Vec3 wagRest_{};  // the local rotation the wag swings around and ends at
};

}  // namespace game
