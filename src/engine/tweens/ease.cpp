/*
 * Computes the curves that evaluate does not handle inline, and converts between curves and their
 * names. evaluate pins both ends before it calls otherCurve, so the formulas here only serve
 * values strictly inside 0..1. The name table is indexed by the enum's value, so a new curve must
 * take the same place in both.
 */
#include "engine/tweens/ease.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr float kPi = 3.14159265358979323846f;

// The overshoot constants of the classic back and elastic curves.
constexpr float kBack = 1.70158f;
// Each half of the in-out curve is scaled by 1/2, so the larger constant, about 2.595, keeps the
// overshoot near 10%, as kBack does for the single curves.
constexpr float kBackInOut = kBack * 1.525f;
// The sine is fed 10t, so one full swing takes 0.3 of t; the in-out form feeds 20t and takes
// 0.225.
constexpr float kElastic = 2.0f * kPi / 3.0f;
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;

using ease_detail::power;

// Four parabolas of equal steepness, each shifted and raised so that neighbours meet at 1. For t =
// 0.5 the second applies: t becomes about -0.0455 and the result is 0.0156 + 0.75 = 0.7656.
float outBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    float r;
    if (t < 1.0f / d) {
        r = n * t * t;
    } else if (t < 2.0f / d) {
        t -= 1.5f / d;
        r = n * t * t + 0.75f;
    } else if (t < 2.5f / d) {
        t -= 2.25f / d;
        r = n * t * t + 0.9375f;
    } else {
        t -= 2.625f / d;
        r = n * t * t + 0.984375f;
    }
    return std::min(r, 1.0f);  // rounding must not lift the last bounce above the target
}

}  // namespace

namespace ease_detail {

float otherCurve(Ease ease, float t) {
    switch (ease) {
        case Ease::InSine: return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine: return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine: return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo: return std::exp2(10.0f * t - 10.0f);
        case Ease::OutExpo: return 1.0f - std::exp2(-10.0f * t);
        // The halves meet in the middle: at t = 0.5 the second gives (2 - 1) / 2 = 0.5.
        case Ease::InOutExpo:
            return t < 0.5f ? std::exp2(20.0f * t - 10.0f) / 2.0f : (2.0f - std::exp2(-20.0f * t + 10.0f)) / 2.0f;
        // Rounding could push the difference just below 0, where the root would be NaN; max
        // prevents that.
        case Ease::InCirc: return 1.0f - std::sqrt(std::max(0.0f, 1.0f - t * t));
        case Ease::OutCirc: return std::sqrt(std::max(0.0f, 1.0f - (t - 1.0f) * (t - 1.0f)));
        case Ease::InOutCirc:
            return t < 0.5f ? (1.0f - std::sqrt(std::max(0.0f, 1.0f - 4.0f * t * t))) / 2.0f
                            : (std::sqrt(std::max(0.0f, 1.0f - power(-2.0f * t + 2.0f, 2))) + 1.0f) / 2.0f;
        case Ease::InBack: return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: return 1.0f + (kBack + 1.0f) * power(t - 1.0f, 3) + kBack * power(t - 1.0f, 2);
        case Ease::InOutBack:
            return t < 0.5f ? (power(2.0f * t, 2) * ((kBackInOut + 1.0f) * 2.0f * t - kBackInOut)) / 2.0f
                            : (power(2.0f * t - 2.0f, 2) * ((kBackInOut + 1.0f) * (2.0f * t - 2.0f) + kBackInOut) +
                               2.0f) / 2.0f;
        case Ease::InBounce: return 1.0f - outBounce(1.0f - t);
        case Ease::OutBounce: return outBounce(t);
        // Each half runs a bounce at double speed and half height: t = 0.25 gives (1 - 0.7656) /
        // 2, about 0.117.
        case Ease::InOutBounce:
            return t < 0.5f ? (1.0f - outBounce(1.0f - 2.0f * t)) / 2.0f : (1.0f + outBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::InElastic:
            return -std::exp2(10.0f * t - 10.0f) * std::sin((10.0f * t - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::exp2(-10.0f * t) * std::sin((10.0f * t - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic:
            return t < 0.5f ? -(std::exp2(20.0f * t - 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f
                            : (std::exp2(-20.0f * t + 10.0f) * std::sin((20.0f * t - 11.125f) * kElasticInOut)) / 2.0f +
                                  1.0f;
        default: break;  // linear and the power curves: evaluate's inline part
    }
    // A power curve passed here directly would come out linear; evaluate handles those before this
    // call.
    return t;
}

}  // namespace ease_detail

namespace {

// Too many names fail to compile, but a missing one would leave a null pointer at the end.
constexpr const char* kNames[kEaseCount] = {
    "linear",
    "easeInQuad", "easeOutQuad", "easeInOutQuad",
    "easeInCubic", "easeOutCubic", "easeInOutCubic",
    "easeInQuart", "easeOutQuart", "easeInOutQuart",
    "easeInQuint", "easeOutQuint", "easeInOutQuint",
    "easeInSine", "easeOutSine", "easeInOutSine",
    "easeInExpo", "easeOutExpo", "easeInOutExpo",
    "easeInCirc", "easeOutCirc", "easeInOutCirc",
    "easeInBack", "easeOutBack", "easeInOutBack",
    "easeInBounce", "easeOutBounce", "easeInOutBounce",
    "easeInElastic", "easeOutElastic", "easeInOutElastic",
};

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i) {
        // Lowers ASCII letters only, so the match does not depend on the locale.
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

}  // namespace

std::optional<Ease> easeFromName(std::string_view name) {
    for (int i = 0; i < kEaseCount; ++i)
        if (equalsIgnoringCase(name, kNames[i])) return Ease(i);
    return std::nullopt;
}

const char* easeName(Ease ease) {
    int i = int(ease);
    // A value outside the enum gets "linear" instead of reading past the table.
    return i >= 0 && i < kEaseCount ? kNames[i] : "linear";
}

}  // namespace engine
