// Routes the primary pointer (frame step 3). Frame by frame:
//   down over a button      -> the button is pressed and becomes the UI's selection;
//   down over a scroll view -> it is dragged while held (a press that started on a
//                              button inside it turns into a drag after 0.3 units);
//   down elsewhere          -> the front-most enabled trigger under the pointer is pressed:
//                              onPress now, onDrag every later frame while held;
//   up                      -> a pressed button clicks if the pointer is still over it;
//                              a pressed trigger's object gets onRelease wherever it is.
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
    // Ends the press in progress as if the finger had lifted where it is: the pressed
    // object gets onRelease now, and the rest of the press moves, clicks and scrolls
    // nothing (a dialog opened over a drag).
    void cancelPress();

    Button* buttonAt(Vec2 worldPoint) const;
    ScrollView* scrollViewAt(Vec2 worldPoint) const;
    Node* triggerObjectAt(Vec2 worldPoint) const;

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
