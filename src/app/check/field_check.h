// The check every script gets for free: each field it lists that holds an object
// reference is set (listed with FieldVisitor::optional when the scene may leave it
// unset), and so is every slot of its reference arrays.
#pragma once

#include "engine/core/behaviour.h"
#include "engine/inspect/scene_report.h"

namespace app::check {

void checkFieldsSet(engine::Behaviour& script, engine::SceneReport& report);

}  // namespace app::check
