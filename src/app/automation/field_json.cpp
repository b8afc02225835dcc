/*
 * Turns a script's inspected fields into JSON: fieldsOf has the script fill a FieldList and passes
 * each value to toJson, which reads the member its kind selects and calls itself for the items of
 * an array.
 */
#include "app/automation/field_json.h"

namespace app::automation {

using nlohmann::json;
using Kind = engine::FieldValue::Kind;

json toJson(const engine::FieldValue& value) {
    switch (value.kind) {
        case Kind::Null: return nullptr;
        case Kind::Bool: return value.boolean;
        case Kind::Number: return value.number;
        case Kind::String: return value.text;
        case Kind::Vector: return json::array({value.vector.x, value.vector.y, value.vector.z});
        case Kind::Colour: return json::array({value.colour.r, value.colour.g, value.colour.b, value.colour.a});
        case Kind::Reference: return value.text;
        case Kind::Array: {
            json list = json::array();
            for (const auto& item : value.items) list.push_back(toJson(item));
            return list;
        }
    }
    // Reached only by a kind outside the cases above, since each of them returns.
    return nullptr;
}

json fieldsOf(engine::Behaviour& script) {
    engine::FieldList list;
    script.fields(list);
    json out = json::object();
    // Written by key, so a repeated name would keep its last value.
    for (const auto& [name, value] : list.fields) out[name] = toJson(value);
    return out;
}

}  // namespace app::automation
