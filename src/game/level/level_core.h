// The level controller's own core, shared by every level scene: the opening, the
// finger effect, the level-up panel and its navigation, the scene's plan, and every
// field that more than one stage family uses (progress bar, rays, hand indicator,
// completion sound and bursts, the tray and table, the selection ring, the item grids…).
// The stage families are further parts of the same controller (see stages/level3.h);
// each derives virtually from this core, so all of them share one set of core fields,
// and no family owns a field another reads.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/world.h"
#include "engine/effects/particles.h"
#include "engine/inspect/fields.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "game/level/level_plan.h"

namespace game {

// Lists a field that the scene must set only where `needed`: a stage family's objects
// exist only in the scenes that play it, so elsewhere the field may stay unset.
template <class T>
void fieldWhere(engine::FieldVisitor& v, bool needed, const char* name, const T& value) {
    if (needed) v(name, value);
    else v.optional(name, value);
}

class LevelCore : public engine::Behaviour {
public:
    // Core fields, set on the scene unless marked as state.
    engine::Vec3 point{};                           // state: where the last press landed
    engine::Ref<engine::Particles> FingerEffect;    // played at every press
    engine::Ref<engine::Slider> statusSlider;       // the running stage's progress bar
    float fillValue = 0;                            // state: smoothed progress of rubbing stages
    std::vector<engine::Ref<engine::Particles>> explosion;  // completion bursts, one at random
    engine::Ref<engine::Sound> completion;
    engine::Ref<engine::Sound> rubSound;
    engine::Ref<engine::Sound> clickSound;
    engine::NodeRef rays;        // the highlight behind the tool to use next
    engine::NodeRef handIndi;    // points where the held tool must work
    engine::NodeRef headCollider;  // the girl's head area (a BoxTrigger) that tools rub
    engine::NodeRef eyeBlink2;   // the girl's closed eyes, shown during care stages
    int MaskCounter = 0;         // state: coverage points covered in the running stage
    engine::Colour cl{};         // state: scratch colour for alpha changes
    std::vector<engine::NodeRef> DecoGrid;  // the item grids of the make-up level
    engine::Ref<engine::Scrollbar> sb;      // the scroll bar of the grid shown
    engine::NodeRef levelUp;                // the level-up panel, inactive until the end
    engine::Ref<engine::Sound> levelUpSound;
    engine::Ref<engine::Particles> levelUpParticle;

    // Shared by several families; each is optional until the scene's plan says it sets
    // it (LevelPlan::sets).
    engine::NodeRef group1;      // the tool tray; slides to bring a stage's tools into view
    engine::NodeRef hand;        // the girl's hand: washed, then its nails done
    engine::NodeRef table;       // the hand's table (hand spa); the styling table, child 0 its first page (hair spa)
    engine::NodeRef tableF;      // children 0 and 1: the styling table's page arrows
    engine::NodeRef lowerStyle;  // the styling area's hair picture
    engine::NodeRef foam;        // current foam layer: child 0 picture, child 1 coverage points
    engine::NodeRef foam2;       // the foam brush's layer, laid out as `foam`
    engine::NodeRef waterDrops;  // the rinse fades it in, the towel and the dryer fade it out
    engine::NodeRef pos;         // where the grid in view rests
    engine::NodeRef gridPos2;    // where a shown grid rests; hidden ones rest to its right
    engine::NodeRef circle2;     // the selection ring placed on the chosen button
    engine::Ref<engine::Particles> bubbles;         // played at each touched coverage point
    engine::Ref<engine::Particles> makeupParticle;  // the sparkle that follows a brushed point
    engine::Ref<engine::Particles> clickEffect;     // the burst on a pressed button
    engine::Ref<engine::Particles> applyEffect;     // the completion burst last placed
    engine::Ref<engine::Sound> combSound;
    engine::Ref<engine::ScrollView> CurrentGrid;    // the grid whose items are being dragged
    int current = 0;             // state: the number of the tab, item, style or colour last chosen
    int GridNumber = 0;          // state: the grid in view (the tab opened, on the decoration board)

    void onCreate() override;
    void onStart() override;
    void onUpdate() override;

    // The live controller of the level scene loaded in `world`, or null when none is
    // alive. Registered at creation (latest wins), so every other script of the scene
    // finds it from its first frame on.
    static LevelCore* live(engine::World& world) { return world.instances().get<LevelCore>(); }

    // Filled in by the scene's builder; each stage family has its own plan beside it.
    LevelPlan levelPlan;

    // The stages the scene's plans play, by the name of the script step that starts
    // each: the opening first, then each family's in the order of the part list. A bot
    // or a monkey reports its coverage by them.
    virtual std::vector<std::string> stages() const = 0;

    // The panel's buttons.
    void replay();
    void nextlevel(const std::string& levelName);
    void GoToNextLeve(const std::string& levelName);
    void GoToSelection();

    // Receives the grid scroll tween's values.
    void tweenOnUpdateCallBack2(float value);
    // Enlarges the chosen button of a group by 0.1 and returns its siblings to its old
    // size; choosing the button enlarged last does nothing. One memory for every grid.
    void IncreaseSize2(engine::Node& obj, engine::Node& parent);

    engine::Routine adLoad();
    engine::Routine levelUpCall();

    // Starts a stage's timed routine by its name. A stage whose family is not part of
    // this build (or a misspelt name) is one log line, and the chain stops there.
    void startStage(const std::string& name);

    // Marks that the stage step `name` runs: startStage marks every routine it starts,
    // and a stage that begins in a handler (a button, a tool's contact) marks itself.
    // A step repeated in a row is marked once.
    void stageStep(std::string_view name);
    // Hands every stage step to `watch` as it is marked, those marked before it first
    // (the newest few): each a stage of stages() or a hand-on past them (levelUpCall,
    // nextlevel). A monkey or a bot measures how far a run got by them; play never does.
    using StageWatch = std::function<void(const std::string& step)>;
    void watchStages(StageWatch watch);

    // The tool component's way into the families' tool rows (LevelParts folds them).
    enum class Contact { Begin, Continue };
    virtual void pressTool(engine::Node& tool, const engine::Component& by) = 0;
    virtual void releaseTool(engine::Node& tool, const engine::Component& by) = 0;
    virtual void toolContact(Contact moment, engine::Node& self, engine::Node& other) = 0;
    virtual void checkToolRows(engine::Node& tool, engine::SceneReport& report) = 0;
    // How a tool moves under the finger. Most follow it and slide home when let go; the
    // families list the ones that do not (ToolRows::motion).
    enum class Motion {
        FollowsFinger,
        StaysInPlace,       // works where it stands: a drag leaves it where it is
        StaysWhereDropped,  // no release: no release rows, no slide home
    };
    virtual Motion toolMotion(const engine::Node& tool) const = 0;

protected:
    // IncreaseSize2's body, with the memory passed in (the tab bar keeps its own).
    static void enlargeChosen(engine::Node& obj, engine::Node& parent, engine::Vec3& memory);
    void coreFields(engine::FieldVisitor& v);
    void coreRoutines(engine::RoutineTable& t);
    void coreCheck(engine::SceneReport& report);

private:
    engine::Vec3 tempSize2{};  // state: the scale IncreaseSize2 gave the button enlarged last
    std::vector<std::string> stageSteps_;  // marked while nobody watched
    std::string lastStageStep_;
    StageWatch stageWatch_;
};

}  // namespace game
