#include "game/motion/heart_beat_animation_effect.h"

#include "engine/core/world.h"
#include "engine/inspect/fields.h"

namespace game {

namespace {
// a + (b − a)(3s² − 2s³) with s clamped to 0..1; exactly a at 0 and b at 1, so a beat
// lands on its rest scale and its peak.
float smoothStep(float a, float b, float s) {
    if (s <= 0) return a;
    if (s >= 1) return b;
    return a + (b - a) * (s * s * (3 - 2 * s));
}
}  // namespace

void HeartBeatAnimationEffect::onEnable() { takeRestScale(); }
void HeartBeatAnimationEffect::onStart() { takeRestScale(); }

void HeartBeatAnimationEffect::takeRestScale() {
    animationFlag = true;
    engine::Vec3 s = node().localScale();
    startScaleX = s.x;
    startScaleY = s.y;
    endScaleX = startScaleX * intensity;
    endScaleY = startScaleY * intensity;
}

void HeartBeatAnimationEffect::onUpdate() {
    if (!animationFlag) return;
    animationFlag = false;
    startRoutine(animatePulse(engine::NodeRef(node())), "animatePulse");
}

// Runs to its end once begun, even when the component is disabled meanwhile: only new
// beats stop.
engine::Routine HeartBeatAnimationEffect::animatePulse(engine::NodeRef btn) {
    co_await engine::wait(delay);
    auto setXY = [&](float x, float y) {
        engine::Vec3 s = btn->localScale();
        btn->setLocalScale({x, y, s.z});
    };
    float t = 0;
    do {
        t += world().deltaTime() * 5.5f * animSpeed;
        setXY(smoothStep(startScaleX, endScaleX, t), smoothStep(startScaleY, endScaleY, t));
        co_await engine::nextFrame();
    } while (t <= 1);
    if (btn->localScale().x >= endScaleX) {
        float r = 0;
        while (r <= 1) {
            r += world().deltaTime() * 2.0f * animSpeed;
            setXY(smoothStep(endScaleX, startScaleX, r), smoothStep(endScaleY, startScaleY, r));
            co_await engine::nextFrame();
        }
    }
    if (btn->localScale().x <= startScaleX) {
        co_await engine::wait(0.1f);
        animationFlag = true;
    }
}

void HeartBeatAnimationEffect::fields(engine::FieldVisitor& v) {
    v("intensity", intensity);
    v("animSpeed", animSpeed);
    v("delay", delay);
    v("animationFlag", animationFlag);
    v("startScaleX", startScaleX);
    v("startScaleY", startScaleY);
    v("endScaleX", endScaleX);
    v("endScaleY", endScaleY);
}

}  // namespace game
