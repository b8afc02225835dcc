// A slider (our progress bars) and a scroll bar: a value clamped to 0..1.
#pragma once

#include <algorithm>
#include <string>

#include "engine/core/math.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Slider : public UiElement {
public:
    std::string background = "bar_back", fill = "bar_fill";
    Colour fillColour{1, 0.45f, 0.7f, 1};

    float value() const { return value_; }
    void setValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }

    const char* typeName() const override { return "Slider"; }
    void describe(nlohmann::json& out) const override;

private:
    float value_ = 0;
};

class Scrollbar : public UiElement {
public:
    float value() const { return value_; }
    void setValue(float v) { value_ = std::clamp(v, 0.0f, 1.0f); }
    // Fraction of the track the handle covers (viewport / content).
    float handleSize = 0.3f;

    const char* typeName() const override { return "Scrollbar"; }
    void describe(nlohmann::json& out) const override;

private:
    float value_ = 1;
};

}  // namespace engine
