/*
 * Keeps a table of typed values whose defaults come from declare, and overlays them with one JSON
 * file. Both load paths reset the entries, mark the table loaded and hand the bytes to apply,
 * which replaces oversized numbers, parses the text and passes each known key to applyValue. The
 * getters go through lookup, which checks key and type and sends mistakes to misuse. No entry
 * stores its type: it is the variant's index, so the variant's alternatives and SettingType must
 * keep the same order.
 */
#include "engine/storage/settings.h"

#include <cfloat>
#include <climits>
#include <cmath>
#include <optional>
#include <nlohmann/json.hpp>

#include "engine/storage/regular_file.h"

namespace engine {

using nlohmann::json;

namespace {

const char* typeName(SettingType t) {
    switch (t) {
        case SettingType::String: return "a string";
        case SettingType::Number: return "a number";
        case SettingType::Bool: return "true or false";
    }
    return "?";
}

// Warnings about unknown keys stop after this many; the rest are counted.
constexpr int kUnknownKeysReported = 20;

// Finds where the parser gave up on a number too large for a double, and under which
// top-level key it stood; everything else is accepted unseen.
class OverflowProbe : public nlohmann::json_sax<json> {
public:
    bool null() override { return true; }
    bool boolean(bool) override { return true; }
    bool number_integer(number_integer_t) override { return true; }
    bool number_unsigned(number_unsigned_t) override { return true; }
    bool number_float(number_float_t, const string_t&) override { return true; }
    bool string(string_t&) override { return true; }
    bool binary(binary_t&) override { return true; }
    // The comma operator changes the depth and still returns true; false would stop the parse.
    bool start_object(std::size_t) override { return ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        // Only keys of the outermost object are kept, so the number in {"a": {"b": 1e400}} is
        // reported under a.
        if (depth_ == 1) key_ = k;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        // 406 is the library's id for a number that overflows. Any other error leaves overflow
        // empty, which ends the repair loop in apply.
        if (e.id == 406) overflow = Overflow{position, token, depth_ >= 1 ? key_ : std::string()};
        return false;
    }

    struct Overflow {
        size_t end;         // just past the number
        std::string token;  // the number as written
        std::string key;
    };
    std::optional<Overflow> overflow;

private:
    int depth_ = 0;
    std::string key_;
};

// The file's value as the declared type, or nothing when it is of another type.
std::optional<std::variant<std::string, double, bool>> convert(const json& v, SettingType type) {
    switch (type) {
        case SettingType::String:
            if (v.is_string()) return v.get<std::string>();
            break;
        case SettingType::Number:
            // Integers count as numbers too, so 3 and 3.0 both arrive as the double 3.
            if (v.is_number()) return v.get<double>();
            break;
        case SettingType::Bool:
            if (v.is_boolean()) return v.get<bool>();
            break;
    }
    return std::nullopt;
}

// Why a number cannot be used: the game converts whole settings to int and the others
// to float, and a value outside their range has no defined conversion.
std::optional<std::string> rangeProblem(double value, bool whole) {
    // For a whole setting 2.5 fails because its floor is 2, and 2147483648 fails because it is one
    // above INT_MAX. A double holds both int limits exactly.
    if (whole && (value != std::floor(value) || value < double(INT_MIN) || value > double(INT_MAX)))
        return "should be a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX);
    if (!whole && std::fabs(value) > double(FLT_MAX)) return "is too large a number";
    return std::nullopt;
}

}  // namespace

// The engine's table goes in first, so a later table that repeats one of its keys loses to it.
Settings::Settings(Log& log) : log_(log) { declare(engineSettings()); }

void Settings::declare(const std::vector<SettingSpec>& table) {
    for (const SettingSpec& setting : table) {
        if (values_.count(setting.key)) {
            log_.warn("settings: '" + setting.key + "' is declared twice; the first declaration stays");
            continue;
        }
        // Warns without skipping: the entry is still added, so the getters find its default
        // instead of reporting misuse.
        if (loaded_)
            log_.warn("settings: '" + setting.key + "' was declared after the settings were loaded; it keeps its default");
        values_.emplace(setting.key, Entry{setting.value, setting.value, setting.whole});
    }
}

void Settings::resetToDefaults() {
    for (auto& [key, entry] : values_) entry.value = entry.defaultValue;
}

void Settings::load(Storage& storage) {
    // A key absent from the new file thus falls back to its default rather than keeping a value
    // from an earlier load.
    resetToDefaults();
    loaded_ = true;
    if (!storage.exists(kFileName)) return;
    std::optional<std::string> bytes = storage.read(kFileName);
    if (!bytes) {
        log_.warn("settings " + storage.describe(kFileName) + " cannot be read; using the built-in defaults");
        return;
    }
    apply(*bytes, storage.describe(kFileName));
}

void Settings::loadFile(const std::string& path) {
    resetToDefaults();
    loaded_ = true;
    std::optional<std::string> bytes = readRegularFile(path);
    if (!bytes) {
        log_.warn("settings " + path + " is not a readable file; using the built-in defaults");
        return;
    }
    apply(*bytes, path);
}

void Settings::apply(const std::string& bytes, const std::string& source) {
    // A number the parser cannot hold ends its parse; each one found is reported under
    // its key and replaced by null, and the parse tried again. The bound keeps a file
    // full of such numbers from costing a parse each.
    std::string text = bytes;
    std::set<std::string> overflowed;
    // If such a number is still left when the bound runs out, the full parse below rejects the
    // file and the defaults stay.
    for (int repairs = 0; repairs < 64; ++repairs) {
        OverflowProbe probe;
        // Stops when the text parses or when the error is of another kind, which is left for
        // json::parse to reject.
        if (json::sax_parse(text, &probe) || !probe.overflow) break;
        // Searches backwards from the end position for the number as written. In {"a":1e400} it
        // starts at 5 and ends at 10, and the text becomes {"a":null}.
        size_t start = probe.overflow->end >= probe.overflow->token.size()
                           ? text.rfind(probe.overflow->token, probe.overflow->end)
                           : std::string::npos;
        if (start == std::string::npos) break;
        text.replace(start, probe.overflow->token.size(), "null");
        overflowed.insert(probe.overflow->key);
        log_.warn("settings " + source + ": '" + probe.overflow->key + "' is a number too large to use (" +
                  probe.overflow->token.substr(0, 40) + "); using the default");
    }
    // The false makes a parse error come back as a discarded value instead of an exception.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.warn("settings " + source + " is not a JSON object; using the built-in defaults");
        return;
    }
    int unknown = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The null put in place of the number would otherwise fail convert and draw a second
        // warning for the same key.
        if (overflowed.count(it.key())) continue;
        if (!values_.count(it.key())) {
            // Counting goes on past the limit: of 25 unknown keys, 20 are named and the closing
            // line reports 5 more.
            if (++unknown <= kUnknownKeysReported) log_.warn("settings " + source + ": unknown key '" + it.key() + "' ignored");
            continue;
        }
        applyValue(it.key(), it.value(), source);
    }
    if (unknown > kUnknownKeysReported)
        log_.warn("settings " + source + ": " + std::to_string(unknown - kUnknownKeysReported) +
                  " more unknown keys ignored");
}

void Settings::applyValue(const std::string& key, const json& value, const std::string& source) {
    // apply has already checked that the key is declared, so at finds it.
    Entry& entry = values_.at(key);
    SettingType type = static_cast<SettingType>(entry.defaultValue.index());
    std::optional<Value> converted = convert(value, type);
    // Returning is enough to use the default, since the entry was reset before apply ran.
    if (!converted) {
        log_.warn("settings " + source + ": '" + key + "' should be " + (entry.whole ? "a whole number" : typeName(type)) +
                  "; using the default");
        return;
    }
    if (type == SettingType::Number) {
        if (auto problem = rangeProblem(std::get<double>(*converted), entry.whole)) {
            log_.warn("settings " + source + ": '" + key + "' " + *problem + "; using the default");
            return;
        }
    }
    entry.value = std::move(*converted);
}

// The pointer leads into values_, so the getters copy the value out at once rather than hand it
// on.
const Settings::Value* Settings::lookup(const std::string& key, SettingType wanted) const {
    auto it = values_.find(key);
    if (it == values_.end()) {
        misuse(key, "is not a declared setting");
        return nullptr;
    }
    SettingType type = static_cast<SettingType>(it->second.value.index());
    if (type != wanted) {
        misuse(key, std::string("is ") + typeName(type) + ", read as " + typeName(wanted));
        return nullptr;
    }
    return &it->second.value;
}

void Settings::misuse(const std::string& key, const std::string& what) const {
    // The getters are const yet record misuse here, so the lock guards the set when several
    // threads read at once.
    std::lock_guard lock(misuseMutex_);
    // insert tells whether the key is new; a key already reported stays quiet even when it is
    // later misused in another way.
    if (misuseReported_.insert(key).second) log_.warn("settings: '" + key + "' " + what);
}

std::string Settings::getString(const std::string& key) const {
    const Value* v = lookup(key, SettingType::String);
    return v ? std::get<std::string>(*v) : std::string();
}

double Settings::getNumber(const std::string& key) const {
    const Value* v = lookup(key, SettingType::Number);
    return v ? std::get<double>(*v) : 0.0;
}

bool Settings::getBool(const std::string& key) const {
    const Value* v = lookup(key, SettingType::Bool);
    return v ? std::get<bool>(*v) : false;
}

}  // namespace engine
