/*
 * Has a script list its fields into a FieldList and walks each value, going down into arrays, so
 * that an unset reference gives a fault naming its exact place, as in "Door.keys[2] is not set".
 */
#include "app/check/field_check.h"

#include <string>

#include "engine/inspect/fields.h"

namespace app::check {

namespace {

void checkValue(const engine::FieldValue& value, const std::string& name, const engine::Node& at,
                engine::SceneReport& report) {
    // Returning before the array branch means the slots of an optional array go unchecked too.
    if (value.optional) return;
    if (value.isUnsetReference()) {
        report.fault(at, name + " is not set");
    } else if (value.kind == engine::FieldValue::Kind::Array) {
        for (size_t i = 0; i < value.items.size(); ++i)
            checkValue(value.items[i], name + "[" + std::to_string(i) + "]", at, report);
    }
}

}  // namespace

void checkFieldsSet(engine::Behaviour& script, engine::SceneReport& report) {
    engine::FieldList list;
    script.fields(list);
    for (const auto& [name, value] : list.fields)
        checkValue(value, std::string(script.typeName()) + "." + name, script.node(), report);
}

}  // namespace app::check
