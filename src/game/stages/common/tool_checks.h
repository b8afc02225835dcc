// Scene checks every stage family shares: what a tool must carry for the tool rows and
// the contact dispatch to reach it, a pressable marker, the pictures a stage fades and
// the children a layout needs. Each check reports what is missing and leaves unset
// fields to the generic "fields set" check.
#pragma once

#include <cstddef>
#include <vector>

#include "engine/core/ref.h"
#include "engine/inspect/scene_report.h"

namespace game::stage {

// What one tool must carry: its name (the tool tables match by name), its grab area on
// a body, the tool component, its pulse, its contact collider on a child (none for
// tools that touch with their own box), and the effects its stages play on children.
struct ToolNeeds {
    const char* field;
    const char* name;
    size_t contactChild = 0;
    const char* contactName = nullptr;
    std::vector<size_t> particleChildren = {};
    std::vector<size_t> animationChildren = {};
    std::vector<size_t> spinChildren = {};  // children that carry a RotateHelper
};

void checkTool(engine::SceneReport& r, const engine::NodeRef& ref, const ToolNeeds& needs);

// The object (or, with `children`, each of its children) needs a Sprite.
void checkSprites(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, bool children);

// The object must be named `name`: the tool tables and the contact dispatch find it so.
void checkName(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* name);

// A pressable object that is not a tray tool: named as the rows expect, with its grab
// area and the tool component, and no pulse of its own to need.
void checkPressable(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, const char* name);

// The object needs at least `count` children; `why` says what they are.
void needChildren(engine::SceneReport& r, const engine::NodeRef& ref, const char* field, size_t count,
                  const char* why);

}  // namespace game::stage
