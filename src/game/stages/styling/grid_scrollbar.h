// The parts of an item grid the grid stages reach: its scroll bar on child 1.
#pragma once

#include "engine/core/node.h"
#include "engine/core/scene_fault.h"
#include "engine/ui/slider.h"

namespace game {

inline engine::Scrollbar& gridScrollbar(const engine::Node& grid) {
    if (grid.childCount() > 1)
        if (auto* bar = grid.child(1).get<engine::Scrollbar>()) return *bar;
    throw engine::SceneFault(grid.path() + " has no scroll bar on child 1");
}

}  // namespace game
