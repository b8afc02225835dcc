// Easing curves for tweens: the standard set (linear, and in/out/in-out of quad, cubic,
// quart, quint, sine, expo, circ, back, bounce, elastic), written from their textbook
// formulas. Scenes name curves by their conventional names ("easeOutExpo"), so the
// names live here beside the curves.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Linear,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InSine, OutSine, InOutSine,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    InElastic, OutElastic, InOutElastic,
};
inline constexpr int kEaseCount = int(Ease::InOutElastic) + 1;

namespace ease_detail {

// t to the n by repeated products, so every caller rounds the same way.
inline float power(float t, int n) {
    float r = t;
    for (int i = 1; i < n; ++i) r *= t;
    return r;
}

inline float inPower(float t, int n) { return power(t, n); }
inline float outPower(float t, int n) { return 1.0f - power(1.0f - t, n); }
inline float inOutPower(float t, int n) {
    return t < 0.5f ? power(2.0f, n - 1) * power(t, n) : 1.0f - power(-2.0f * t + 2.0f, n) / 2.0f;
}

// Every other curve, for t strictly between 0 and 1.
float otherCurve(Ease ease, float t);

}  // namespace ease_detail

// The eased progress for t in 0..1 (t is clamped). Every curve gives exactly 0 at 0 and
// exactly 1 at 1, so a finished tween lands on its target; Back and Elastic overshoot
// in between, Bounce stays within 0..1.
inline float evaluate(Ease ease, float t) {
    // The end points are pinned rather than computed: several curves (expo, elastic)
    // only approach them, and a tween must land exactly on its target.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    // Linear and the power curves are inline: they are most of the tweens of a frame.
    using namespace ease_detail;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::InQuad: return inPower(t, 2);
        case Ease::OutQuad: return outPower(t, 2);
        case Ease::InOutQuad: return inOutPower(t, 2);
        case Ease::InCubic: return inPower(t, 3);
        case Ease::OutCubic: return outPower(t, 3);
        case Ease::InOutCubic: return inOutPower(t, 3);
        case Ease::InQuart: return inPower(t, 4);
        case Ease::OutQuart: return outPower(t, 4);
        case Ease::InOutQuart: return inOutPower(t, 4);
        case Ease::InQuint: return inPower(t, 5);
        case Ease::OutQuint: return outPower(t, 5);
        case Ease::InOutQuint: return inOutPower(t, 5);
        default: return otherCurve(ease, t);
    }
}

// "linear", "easeInQuad", "easeOutExpo", "easeInOutBounce", … (letter case ignored).
std::optional<Ease> easeFromName(std::string_view name);
// The conventional name; easeFromName(easeName(e)) == e.
const char* easeName(Ease ease);

}  // namespace engine
