/*
 * Tests whether a table row applies to a tool and applies pose and pulse changes.
 */
#include "game/level/tool_rows.h"

#include <algorithm>

#include "game/motion/scale_helper2.h"

namespace game {

bool ToolMatch::matches(const engine::Node& node) const {
    // A tag takes precedence: names in the same row are then ignored.
    if (!tag.empty()) return node.tag() == tag;
    return matches(std::string_view(node.name()));
}

bool ToolMatch::matches(std::string_view name) const {
    return tag.empty() && std::find(names.begin(), names.end(), name) != names.end();
}

void applyPose(engine::Node& tool, const ToolPose& pose) {
    if (pose.scale) tool.setLocalScale(*pose.scale);
    // Adds to the scale just set, or else the current one: 1.1 with grow 0.1 gives 1.2.
    if (pose.grow != 0) tool.setLocalScale(tool.localScale() + uniform(pose.grow));
    if (pose.rotation) tool.setLocalRotation({0, 0, *pose.rotation});
}

void setPulse(engine::Node& tool, bool on) {
    if (auto* pulse = tool.get<ScaleHelper2>()) pulse->setEnabled(on);
}

}  // namespace game
