/*
 * Reads the number a button carries in its object name and finds the button currently selected.
 * parseDecimal is the single rule for a valid name, used both by the lookup that throws and by the
 * scene check that reports, so the two agree on what is accepted.
 */
#include "game/ui/button_number.h"

#include <charconv>

#include "engine/core/scene_fault.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_router.h"

namespace game {

std::optional<int> parseDecimal(std::string_view text) {
    if (text.empty() || text.front() == '+') return std::nullopt;
    int value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Both tests are needed: "12a" parses as 12 without an error but stops short of the end, while
    // a number too large for int sets the error.
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return value;
}

int buttonNumber(const engine::Node& button) {
    if (auto n = parseDecimal(button.name())) return *n;
    throw engine::SceneFault("the button name '" + button.name() + "' of " + button.path() +
                             " is not a decimal integer");
}

engine::Node& selectedButton(engine::World& world) {
    if (engine::Node* n = world.pointer().selected()) return *n;
    throw engine::SceneFault("no button is selected");
}

void checkButtonNames(engine::World& world, engine::SceneReport& report, const std::string& handlerPrefix) {
    for (engine::Node* n : world.allNodes()) {
        auto* button = n->get<engine::Button>();
        if (!button) continue;
        for (auto& h : button->handlers)
            if (h.text.rfind(handlerPrefix, 0) == 0 && !parseDecimal(n->name())) {
                report.fault(*n, "the button name '" + n->name() + "' is not a decimal integer (" + h.text + ")");
                // One report per button, even when several of its handlers match.
                break;
            }
    }
}

}  // namespace game
