// A button that opens the parental gate. While the gate is locked after three wrong
// tries, the button looks dimmed and shows a lock, so a grown-up sees why it does
// nothing; the lock goes when the gate opens again. What the button opens stays with its
// own handler, which asks the gate.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/ref.h"

namespace game {

class GateButton : public engine::Behaviour {
public:
    engine::NodeRef lockIcon;  // a child of the button, shown while the gate is locked

    const char* typeName() const override { return "GateButton"; }
    void onEnable() override;
    void onUpdate() override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

private:
    void follow();
    bool gateLocked();
    void showLock(bool locked);
    bool shown_ = false;  // state: the lock is shown
};

}  // namespace game
