// Selection buttons carry their number as their object name ("0", "1", …). A name that
// is not a decimal integer is a fault of the scene: reported and skipped, never a crash.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/inspect/scene_report.h"

namespace game {

// An optional minus sign and decimal digits, nothing else, within int's range.
std::optional<int> parseDecimal(std::string_view text);

// The number in the button's name; throws SceneFault naming the button when there is none.
int buttonNumber(const engine::Node& button);

// The UI's current selection (the button just pressed); throws SceneFault when there is
// none, e.g. when a handler is called without a press.
engine::Node& selectedButton(engine::World& world);

// Flags every button of the scene bound to a handler whose text starts with
// `handlerPrefix` (e.g. "girlSelection.girlClick") and whose name is not a number.
void checkButtonNames(engine::World& world, engine::SceneReport& report, const std::string& handlerPrefix);

}  // namespace game
