// Field inspection: every game script lists its fields once, in `fields(FieldVisitor&)`,
// as `v("handIndi", handIndi);`. The automation interface, the scene checker and the
// `get` command all read that one list. Values are captured as FieldValue trees:
// object references become paths (null when unset or gone), arrays become lists.
// A reference the scene may leave unset is listed with `v.optional("nextStage", nextStage);`
// so that the scene checker does not ask for it.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/inspect/object_path.h"

namespace engine {

struct FieldValue {
    enum class Kind { Null, Bool, Number, String, Vector, Colour, Reference, Array };
    Kind kind = Kind::Null;
    bool boolean = false;
    double number = 0;
    std::string text;       // String; Reference: the path
    Vec3 vector{};
    Colour colour{};
    std::vector<FieldValue> items;
    bool optional = false;  // listed with FieldVisitor::optional: unset is allowed

    bool isUnsetReference() const { return kind == Kind::Null; }
};

inline FieldValue toField(bool v) { FieldValue f; f.kind = FieldValue::Kind::Bool; f.boolean = v; return f; }
inline FieldValue toField(int v) { FieldValue f; f.kind = FieldValue::Kind::Number; f.number = v; return f; }
inline FieldValue toField(float v) { FieldValue f; f.kind = FieldValue::Kind::Number; f.number = v; return f; }
inline FieldValue toField(double v) { FieldValue f; f.kind = FieldValue::Kind::Number; f.number = v; return f; }
inline FieldValue toField(const std::string& v) { FieldValue f; f.kind = FieldValue::Kind::String; f.text = v; return f; }
inline FieldValue toField(const char* v) { return toField(std::string(v)); }
inline FieldValue toField(Vec3 v) { FieldValue f; f.kind = FieldValue::Kind::Vector; f.vector = v; return f; }
inline FieldValue toField(Colour v) { FieldValue f; f.kind = FieldValue::Kind::Colour; f.colour = v; return f; }
template <class T>
FieldValue toField(const Ref<T>& r) {
    FieldValue f;
    if (Node* n = r.node()) {
        if (r.get()) {
            f.kind = FieldValue::Kind::Reference;
            f.text = addressOf(*n);
        }
    }
    return f;
}
template <class T>
FieldValue toField(const std::vector<T>& list) {
    FieldValue f;
    f.kind = FieldValue::Kind::Array;
    for (const auto& item : list) f.items.push_back(toField(item));
    return f;
}

class FieldVisitor {
public:
    virtual ~FieldVisitor() = default;
    virtual void visit(const char* name, FieldValue value) = 0;

    template <class T>
    void operator()(const char* name, const T& value) { visit(name, toField(value)); }
    // A field the scene may leave unset (an optional link, an array with empty slots).
    template <class T>
    void optional(const char* name, const T& value) {
        FieldValue f = toField(value);
        f.optional = true;
        visit(name, std::move(f));
    }
};

// Collects the fields into a list, in declaration order.
class FieldList : public FieldVisitor {
public:
    void visit(const char* name, FieldValue value) override { fields.emplace_back(name, std::move(value)); }
    const FieldValue* find(const std::string& name) const {
        for (auto& [n, v] : fields)
            if (n == name) return &v;
        return nullptr;
    }
    std::vector<std::pair<std::string, FieldValue>> fields;
};

}  // namespace engine
