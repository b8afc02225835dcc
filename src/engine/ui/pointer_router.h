// Routes the primary pointer (frame step 3). Frame by frame:
//   down over a button      -> the button is pressed and becomes the UI's selection;
//   down over a scroll view -> it is dragged while held (a press that started on a
//                              button inside it turns into a drag after 0.3 units);
//   down elsewhere          -> the front-most enabled trigger under the pointer is pressed:
//                              onPress now, onDrag every later frame while held;
//   down over a UI element that carries a trigger and behaviours (an item picked up
//   out of a grid)          -> both: the UI is pressed as above and the element's object
//                              gets onPress, onDrag and onRelease like a trigger's (its
//                              scroll view still scrolls unless its `vertical` is off);
//   up                      -> a pressed button clicks if the pointer is still over it,
//                              selected as it clicks;
//                              a pressed trigger's object gets onRelease wherever it is.
// A trigger's object is also pressed through its PressArea (press_area.h), if any.
// Front-most trigger: the highest sorting order of a sprite on its object, then the
// smallest z (nearest the camera), then the one created last.
#pragma once

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace engine {

class World;
class Button;
class ScrollView;

class PointerRouter {
public:
    explicit PointerRouter(World& world) : world_(world) {}

    void process();
    // The pointer in world coordinates this frame.
    Vec3 worldPointer() const;
    // The UI's current selection: the button last pressed (may be gone).
    Node* selected() const;
    void setSelected(Node* node) { selected_ = node ? node->id() : NodeId{}; }
    Node* pressedObject() const;
    // Presses and releases `button` at once, as a tap does: selection set, handlers run.
    void click(Button& button);
    // Ends the current press as if the finger had lifted: a pressed trigger object gets
    // onRelease now and no more drags; a pressed button will not click.
    void releasePressed();

    Button* buttonAt(Vec2 worldPoint) const;
    ScrollView* scrollViewAt(Vec2 worldPoint) const;
    Node* triggerObjectAt(Vec2 worldPoint) const;
    // The front-most UI element under the point whose object has a trigger there and
    // behaviours to tell, seen through every viewport that encloses it.
    Node* uiTriggerObjectAt(Vec2 worldPoint) const;

private:
    World& world_;
    NodeId selected_{};
    NodeId pressedButton_{};
    NodeId pressedScroll_{};
    NodeId pressedObject_{};
    Vec2 pressPoint_{}, lastPoint_{};
    bool dragging_ = false;
};

}  // namespace engine
