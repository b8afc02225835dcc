// A UI button. Handlers are bound by the scene; each carries a text (for inspection,
// e.g. `levelSelection.levelSelect("level1")`). A click is a press and a release over
// the button; handlers run in binding order.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/ui/ui_element.h"

namespace engine {

class Button : public UiElement {
public:
    struct Handler {
        std::string text;
        std::function<void()> call;
    };
    bool interactable = true;
    std::vector<Handler> handlers;

    void bind(std::string text, std::function<void()> call) { handlers.push_back({std::move(text), std::move(call)}); }
    // Runs the handlers as a click does (the caller sets the selection first).
    void click();

    const char* typeName() const override { return "Button"; }
    void describe(nlohmann::json& out) const override;
};

}  // namespace engine
