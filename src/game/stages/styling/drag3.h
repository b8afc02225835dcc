// The dress-up item component. Every item of a dress-up grid and the one proxy of the
// scene carry it. Pressing an item dresses the proxy (tagged "dummy") as that item and
// names it after the item's slot; the proxy then follows the held finger, and when it
// touches the girl's slot of that name the level controller puts the item on. The item
// itself follows the finger too and glides back home at a fixed speed when let go.
// The girl is framed for the category while an item is held and returns to her full
// view at every release. Only the dress-up level puts items on and frames the girl.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace game {

class StylingStages;

class Drag3 : public engine::Behaviour {
public:
    bool isStop = false;      // pinned by the scene: neither follows the finger nor glides home
    bool isDone = false;      // state: gliding back to startPos
    engine::NodeRef dragged;  // the scene's proxy; unset on the proxy itself
    engine::Vec3 startPos{};  // state: the local position it glides back to

    // The glide home, in local units per second.
    static constexpr float kGlideSpeed = 700;
    // The girl's two poses (local position and uniform scale of `CurrentGirl`): her full
    // view, and the close view the other categories frame.
    struct GirlView {
        engine::Vec3 at;
        float scale;
    };
    static constexpr GirlView kFullView{{-5.55f, -2.53f, 0}, 0.41f};
    static constexpr GirlView kCloseView{{-5.05f, -6.99f, 0}, 0.66f};
    // The framing for the category in view: 1 and 6 show her in full.
    static const GirlView& framingFor(int gridNumber);

    const char* typeName() const override { return "Drag3"; }
    void onStart() override;
    void onUpdate() override;
    void onPress() override;
    void onDrag() override;
    void onRelease() override;
    void onContactBegin(engine::Trigger& other) override;
    void fields(engine::FieldVisitor& v) override;
    void checkScene(engine::SceneReport& report) override;

private:
    StylingStages& controller() const;
    void setUpProxy(StylingStages& level, engine::Node& proxy);
};

}  // namespace game
