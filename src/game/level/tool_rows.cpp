#include "game/level/tool_rows.h"

#include <algorithm>

#include "engine/core/ref.h"
#include "game/level/level3.h"

namespace game {

engine::Node& head(level3& level, engine::Node&) { return *level.headCollider; }

bool ToolMatch::matches(const engine::Node& node) const {
    if (!tag.empty()) return node.tag() == tag;
    return std::find(names.begin(), names.end(), std::string_view(node.name())) != names.end();
}

void applyHand(level3& level, engine::Node& tool, const HandIndicator& hand) {
    if (hand.show == HandIndicator::Show::Keep && !hand.at && !hand.turn) return;
    engine::Node& indicator = *level.handIndi;
    if (hand.at) indicator.setPosition(hand.at(level, tool).position() + engine::Vec3{0, hand.up, 0});
    if (hand.turn) indicator.setRotation({0, 0, *hand.turn});
    if (hand.show != HandIndicator::Show::Keep) indicator.setActive(hand.show == HandIndicator::Show::Shown);
}

void applyPose(engine::Node& tool, const ToolPose& pose) {
    if (pose.scale) tool.setLocalScale(*pose.scale);
    if (pose.grow != 0) tool.setLocalScale(tool.localScale() + uniform(pose.grow));
    if (pose.rotation) tool.setLocalRotation({0, 0, *pose.rotation});
}

}  // namespace game
