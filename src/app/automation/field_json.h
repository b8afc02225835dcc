// A script's fields as JSON, read through its FieldVisitor: numbers, booleans, strings,
// vectors and colours as arrays, object references as paths (null when unset or gone),
// arrays as JSON arrays.
#pragma once

#include <nlohmann/json.hpp>

#include "engine/core/behaviour.h"
#include "engine/inspect/fields.h"

namespace app::automation {

nlohmann::json toJson(const engine::FieldValue& value);

// {"fieldName": value, ...} for every field the script lists.
nlohmann::json fieldsOf(engine::Behaviour& script);

}  // namespace app::automation
