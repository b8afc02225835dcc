// The washing stages of the level controller: the spa opening `groupCome1` and the
// shampoo, soap, sponge, foam-brush, rinse and towel stages that open "level1",
// "level2" and "level5". One part of `level3` (see level/level3.h); each stage family
// lives in its own file beside this header, and their shared steps in common_steps.h.
#pragma once

#include "engine/audio/sound.h"
#include "engine/core/node.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "game/level/level_core.h"

namespace game {

class SpaStages : public virtual LevelCore {
public:
    engine::NodeRef group1;        // the tool tray; slides to bring a stage's tools into view
    engine::NodeRef hand, table;   // the girl's hand and the table ("level5")
    engine::NodeRef foam;          // current foam layer: child 0 picture, child 1 coverage points
    engine::NodeRef foam2;         // the foam brush's layer, laid out as `foam`
    engine::NodeRef maskFoam;      // state: child 1 of foam2 while the foam brush works
    engine::NodeRef shampoo, soap, sponge, brushM, shower2, towel;
    engine::NodeRef shampooDrops;  // children: drops the sponge fades out
    engine::NodeRef dust;          // children: dirt the sponge clears
    engine::NodeRef waterDrops;    // the rinse fades it in, the towel fades it out
    engine::Ref<engine::Particles> bubbles;  // played at each touched coverage point
    engine::Ref<engine::Sound> dropSound;    // the shampoo's drops
    engine::Ref<engine::Sound> showerSound;  // the rinse's water
    bool isMaskTurn = false;       // state: set by the foam brush; the rinse and towel after it lead on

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

protected:
    void partFields(engine::FieldVisitor& v);
    void partRoutines(engine::RoutineTable& t);
    void partCheck(engine::SceneReport& report);
};

}  // namespace game
