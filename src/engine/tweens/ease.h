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

// The eased progress for t in 0..1 (t is clamped). Every curve gives exactly 0 at 0 and
// exactly 1 at 1, so a finished tween lands on its target; Back and Elastic overshoot
// in between, Bounce stays within 0..1.
float evaluate(Ease ease, float t);

// "linear", "easeInQuad", "easeOutExpo", "easeInOutBounce", … (letter case ignored).
std::optional<Ease> easeFromName(std::string_view name);
// The conventional name; easeFromName(easeName(e)) == e.
const char* easeName(Ease ease);

}  // namespace engine
