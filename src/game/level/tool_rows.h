// The rows of the tool tables: what pressing or releasing a tool of a given name (or
// tag) does, and which contact calls which stage handler. A row names its objects
// through small functions of the controller and the tool, so each stage family's rows
// can reach its own fields. Rows are tried in table order and are not exclusive.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/node.h"

namespace game {

class level3;

// An object the row acts on: the tool's child, the head collider, a stage's target…
using NodeOf = engine::Node& (*)(level3& level, engine::Node& tool);
using Reaction = void (*)(level3& level, engine::Node& tool);

template <size_t K>
engine::Node& childOf(level3&, engine::Node& tool) {
    return tool.child(K);
}
engine::Node& head(level3& level, engine::Node& tool);

constexpr engine::Vec3 uniform(float s) { return {s, s, s}; }

// Which objects a row applies to: any of `names`, or every object tagged `tag`.
struct ToolMatch {
    std::vector<std::string_view> names;
    std::string_view tag = {};
    bool matches(const engine::Node& node) const;
};

// The hand indicator column: shown, hidden or left as it is; placed at an anchor plus
// (0, up, 0) when `at` is set; turned to `turn` degrees about z when set.
struct HandIndicator {
    enum class Show { Keep, Shown, Hidden };
    Show show = Show::Keep;
    NodeOf at = nullptr;
    float up = 0;
    std::optional<float> turn = {};
};

// The tool column: a local scale set, a growth added on each axis, a z rotation set.
struct ToolPose {
    std::optional<engine::Vec3> scale = {};
    float grow = 0;
    std::optional<float> rotation = {};
};

struct PressRow {
    ToolMatch match;
    HandIndicator hand = {};
    NodeOf collider = nullptr;  // the box collider this press enables
    ToolPose tool = {};
    Reaction other = nullptr;
};

struct ReleaseRow {
    ToolMatch match;
    HandIndicator hand = {};
    NodeOf collider = nullptr;  // the box collider this release disables
    ToolPose tool = {};
    bool pulseOn = false;       // enable the tool's pulse again (else it stays off)
    Reaction other = nullptr;
};

struct ContactRow {
    enum class By { Tag, Name };
    std::string_view self;   // this object's name
    By by;
    std::string_view other;  // the other object's tag or name
    void (*call)(level3& level, engine::Node& self, engine::Node& other);
};

const std::vector<PressRow>& pressTable();
const std::vector<ReleaseRow>& releaseTable();
const std::vector<ContactRow>& contactBeginTable();
const std::vector<ContactRow>& contactContinueTable();

// Applying a row's columns, in column order.
void applyHand(level3& level, engine::Node& tool, const HandIndicator& hand);
void applyPose(engine::Node& tool, const ToolPose& pose);

}  // namespace game
