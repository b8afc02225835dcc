// The pattern MoveHelperGen, RotateHelper and ScaleHelper2 share: while enabled, one
// tween of the object toward `FinalScale`; disabling pauses every tween on the object
// (a tool's flight home included) and enabling resumes them. The field is called
// FinalScale in all three, though it holds a position, a rotation or a scale.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/math.h"
#include "engine/tweens/tweens.h"

namespace game {

class TweenHelper : public engine::Behaviour {
public:
    engine::Vec3 FinalScale{};
    engine::Ease easeType = engine::Ease::Linear;
    engine::LoopMode loopType = engine::LoopMode::None;
    float time = 1.0f;  // seconds of one pass

    void onEnable() override;
    void onDisable() override;
    void fields(engine::FieldVisitor& v) override;

protected:
    engine::TweenOptions options() const;
    virtual engine::TweenId startTween() = 0;

private:
    engine::TweenId own_{};
};

}  // namespace game
