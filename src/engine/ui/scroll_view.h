// A scroll view: a viewport (this element's rectangle) showing part of a content node
// that is dragged to scroll. With `vertical` on, the content moves along y between
// its top (scroll bar value 1) and its bottom (value 0); the linked scroll bar follows
// drags, and moving the scroll bar (a tween, say) moves the content.
#pragma once

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/slider.h"
#include "engine/ui/ui_element.h"

namespace engine {

class ScrollView : public TickingComponent<UiElement> {
public:
    NodeId content;           // the node that moves
    NodeId scrollbar;         // a node with a Scrollbar, may be unset
    bool vertical = true;
    bool horizontal = false;
    float contentHeight = 0;  // world units; scrolls when taller than the viewport

    // 1 = top, 0 = bottom.
    float position() const { return position_; }
    void setPosition(float normalised);
    // Moves the content by a pointer drag of `delta` world units.
    void dragBy(Vec2 delta);
    float scrollRange() const;

    void tick(float dt) override;
    const char* typeName() const override { return "ScrollView"; }
    void describe(nlohmann::json& out) const override;

private:
    void apply();
    Scrollbar* bar() const;
    float position_ = 1;
    float lastBarValue_ = -1;
    bool haveRest_ = false;
    Vec3 contentRest_{};  // content's local position at the top
};

}  // namespace engine
