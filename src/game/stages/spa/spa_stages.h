// The spa stages of the level controller: the spa opening `groupCome1` and the
// shampoo, soap, sponge, foam-brush, rinse and towel stages that open the hair spa and
// the hand spa; then, in the hair spa, the dryer, scissors, comb, oil, hand-oil and
// steamer stages and the opening of the styling area. One part of `level3` (see
// stages/level3.h); each stage lives in its own file beside this header, its tool rows
// in spa_rows.cpp, and the steps every family shares in stages/common/.
#pragma once

#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"
#include "game/level/tool_rows.h"
#include "game/stages/spa/spa_plan.h"

namespace game {

class SpaStages : public virtual LevelCore {
public:
    SpaPlan spaPlan;  // filled in by the scene's builder

    // The tray, table, hand, foam layers, water drops, bubbles, styling table and hair,
    // and the comb's sound are the core's shared fields: the nail and styling stages
    // reach them too.
    engine::NodeRef maskFoam;      // state: child 1 of foam2 while the foam brush works
    engine::NodeRef shampoo, soap, sponge, brushM, shower2, towel;
    engine::NodeRef shampooDrops;  // children: drops the sponge fades out
    engine::NodeRef dust;          // children: dirt the sponge clears
    engine::Ref<engine::Sound> dropSound;    // the shampoo's drops
    engine::Ref<engine::Sound> showerSound;  // the rinse's water
    bool isMaskTurn = false;       // state: set by the foam brush; the rinse and towel after it lead on

    // Drying, cutting and combing (hair spa).
    engine::NodeRef dryer, scissor, comb;
    engine::NodeRef hairCut;                 // "hairCut": the ends the scissors cut away (its sprite and children)
    std::vector<engine::NodeRef> hairDryer;  // shown and spun (RotateHelper) while the dryer blows
    std::vector<engine::NodeRef> hairComb;   // sprites the comb fades out
    engine::Ref<engine::Particles> hairParticle;  // played while combing
    engine::Ref<engine::Sound> dryerSound, scissorSound;

    // Oil, steam and the styling opening (hair spa).
    engine::NodeRef oil;           // the oil bottle
    engine::NodeRef oilLayer;      // "oilLayer": the bottle's target, then pressed to massage the oil in
    engine::NodeRef oilDrops;      // children: oil drops, shown by pouring, shrunk and faded by the massage
    engine::NodeRef damageHair;    // damaged hair the massage fades out (a plan that cuts the hair)
    engine::NodeRef steamer;       // "steamer": held over the head, fills the bar by frames (a plan with the steamer)
    engine::Ref<engine::Sound> steamerSound;
    engine::Ref<engine::Particles> steamerParticle;
    bool isSteamerWorking = false;   // state: the steamer is held on the girl
    engine::NodeRef bgSpa, hairSpa;  // the spa background and hair, hidden when styling opens
    engine::NodeRef styleGrid;       // the dormant style-grid opening's grid; it rests at `pos`

    // The steamer fills the bar by holding, one fixed step per frame (not scaled by
    // frame time); above the mark it completes.
    static constexpr float kSteamerDone = 0.97f;
    static constexpr float kSteamerStep = 0.002f;

    engine::Routine groupCome1();
    engine::Routine shampooBlink();
    void shampooApply(engine::Node& collision);
    engine::Routine soapBlink();
    void soapRub(engine::Node& collision);
    engine::Routine spongeBlink();
    void spongeRub(engine::Node& collision);
    engine::Routine brushMBlink();
    void foamApply(engine::Node& collision);
    engine::Routine showerBlink2();
    void showerApply2(engine::Node& collision);
    engine::Routine towelBlink();
    void towelRub();

    engine::Routine dryerBlink();
    void dryerRub();
    engine::Routine scissorBlink();
    void scissorRub();
    engine::Routine combBlink();
    void combRubbing();
    engine::Routine oilBlink();
    void oilRub();
    engine::Routine handIndiOil();
    void oilRubWithHand();
    engine::Routine steamerIndi();
    void steamerWorkingFun();
    void steamerWorkingStopFun();
    engine::Routine steamerDone();
    // Face care, which no level plays: the tweezers pluck the brows, then the strip
    // comes off the nose and the dress grids open.
    engine::NodeRef twizzer;      // "twizer", the tweezers: child 0 "twizerCollider", child 1 its sparkle
    engine::NodeRef maskTwizzer;  // the coverage points over the eyebrows
    engine::NodeRef eyeBrowT;     // children: the stray eyebrow hairs, hidden when the tweezers are done
    engine::NodeRef strip;        // "strip": touches the blackheads with its own box
    engine::NodeRef blackHeads;   // "blackHeads": the blackheads and the strip's target; child 0 the strip laid on
    engine::Routine twizzerBlink();
    void twizzerApply(engine::Node& collision);
    engine::Routine stripBlink();
    void stripApplyFun();
    engine::Routine stripApply();

    engine::Routine hairStyleWorkingCome();
    engine::Routine styleGridCome();

    // The spa's rows of the press, release and contact tables, in the tables' order.
    static const ToolRows<SpaStages>& toolRows();

protected:
    const SpaPlan& partPlan() const { return spaPlan; }
    void partFields(engine::FieldVisitor& v);
    void partRoutines(engine::RoutineTable& t);
    void partCheck(engine::SceneReport& report);
    void partUpdate();

private:
    void hairCareFields(engine::FieldVisitor& v);
    void hairCareCheck(engine::SceneReport& report);
    void faceCareFields(engine::FieldVisitor& v);
    void faceCareRoutines(engine::RoutineTable& t);
    void faceCareCheck(engine::SceneReport& report);
};

}  // namespace game
