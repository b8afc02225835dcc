// The level controller's own core, shared by every level scene: the opening by scene
// name, the finger effect, the steamer's per-frame progress, the level-up panel and its
// navigation, and the fields every stage family uses (progress bar, rays, hand
// indicator, completion sound and bursts). The stage families are further parts of the
// same controller (see level3.h); each derives virtually from this core, so all of them
// share one set of core fields.
#pragma once

#include <string>
#include <vector>

#include "engine/audio/sound.h"
#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/effects/particles.h"
#include "engine/inspect/fields.h"
#include "engine/ui/slider.h"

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
    bool isSteamerWorking = false;                  // state: the steamer is held on the girl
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
    std::vector<engine::NodeRef> DecoGrid;  // the item grids of "level3"
    engine::Ref<engine::Scrollbar> sb;      // the scroll bar of the grid shown
    engine::NodeRef levelUp;                // the level-up panel, inactive until the end
    engine::Ref<engine::Sound> levelUpSound;
    engine::Ref<engine::Particles> levelUpParticle;

    // The per-frame steamer step: above this the steamer completes.
    static constexpr float kSteamerDone = 0.97f;
    static constexpr float kSteamerStep = 0.002f;  // per frame, not scaled by frame time

    void onStart() override;
    void onUpdate() override;

    // The panel's buttons.
    void replay();
    void nextlevel(const std::string& levelName);
    void GoToNextLeve(const std::string& levelName);
    void GoToSelection();

    // Receives the grid scroll tween's values.
    void tweenOnUpdateCallBack2(float value);

    engine::Routine adLoad();
    engine::Routine levelUpCall();

    // Starts a stage's timed routine by its name. A stage whose family is not part of
    // this build (or a misspelt name) is one log line, and the chain stops there.
    void startStage(const std::string& name);

protected:
    void coreFields(engine::FieldVisitor& v);
    void coreRoutines(engine::RoutineTable& t);
    void coreCheck(engine::SceneReport& report);
};

}  // namespace game
