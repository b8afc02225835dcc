#include "game/family/gate_button.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"
#include "engine/inspect/scene_report.h"
#include "engine/ui/image.h"
#include "game/family/parental_gate.h"
#include "game/ui/dimmed_button.h"

namespace game {

// From the first drawn frame on: a scene loaded during the lock shows it at once.
void GateButton::onEnable() { follow(); }
void GateButton::onUpdate() { follow(); }

void GateButton::follow() {
    if (gateLocked() != shown_) showLock(!shown_);
}

bool GateButton::gateLocked() {
    ParentalGate* gate = ParentalGate::in(world());
    return gate && gate->locked();
}

void GateButton::showLock(bool locked) {
    shown_ = locked;
    setDimmed(node(), locked);
    if (engine::Node* lock = lockIcon.get()) {
        lock->setActive(locked);
        if (auto* image = lock->get<engine::Image>()) image->colour.a = 1;  // the lock itself stays clear
    }
}

void GateButton::fields(engine::FieldVisitor& v) {
    v("lockIcon", lockIcon);
    v("locked", shown_);
}

void GateButton::checkScene(engine::SceneReport& report) {
    if (!lockIcon) report.fault(node(), "GateButton needs its lockIcon");
}

}  // namespace game
