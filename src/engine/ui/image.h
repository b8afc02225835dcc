// A UI picture: a picture name from the art catalogue and a tint colour. A dialog's
// shade covers the screen: drawn over the whole output, however wide, not only the
// play column (its press area stays its own size).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/ui_element.h"

namespace engine {

class Image : public UiElement {
public:
    std::string picture;
    Colour colour{};
    bool coversScreen = false;

    const char* typeName() const override { return "Image"; }
    void describe(nlohmann::json& out) const override;
};

// A line of text, drawn centred on its node and wrapped at its box's width. `text` is the
// English text; a player sees it in the language in use (World::texts), with `values`
// filling its blanks ("%s").
class Label : public UiElement {
public:
    std::string text;
    std::vector<std::string> values;
    Colour colour{0.2f, 0.2f, 0.3f, 1};
    float fontSize = 0.6f;  // world units

    const char* typeName() const override { return "Label"; }
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
