#include "game/shell/consent_panel.h"

#include "engine/core/world.h"

namespace game {

void ConsentPanel::Continue() { world().loadScene("MainScene"); }

}  // namespace game
