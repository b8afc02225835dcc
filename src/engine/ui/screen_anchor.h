// Keeps an object at its distance from the view's top or bottom edge. Scenes place
// everything for the game's own 540 x 960 shape; on a taller output the view reaches past
// the play area (Camera::viewMargin), and the anchor moves its object out by that margin,
// and back when the output changes. Objects under it go along. An anchor under another
// anchored object allows for the outer one's move, so each lands at its own edge; `Centre`
// keeps an object on the play area whatever its anchored parents do.
// It moves the node by the change of its shift, so it suits objects that nothing else
// moves (bars, corner buttons), not ones that tweens carry about.
#pragma once

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

class ScreenAnchor : public TickingComponent<Component> {
public:
    enum class Edge { Top, Bottom, Centre };
    Edge edge = Edge::Top;

    // The node was put back at its place for the game's own shape: shift it afresh.
    void placed();
    // World units this object is moved by now, its anchored parents' share included.
    float shift() const { return carried_ + applied_; }

    void tick(float dt) override;
    const char* typeName() const override { return "ScreenAnchor"; }
    void describe(nlohmann::json& out) const override;

protected:
    void becameActive() override { follow(); }

private:
    void follow();
    float carried_ = 0;  // what the nearest anchored ancestor moves it by
    float applied_ = 0;  // what this anchor adds
};

}  // namespace engine
