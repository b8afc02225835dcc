/*
 * Keeps a table of declared settings, each with a default, a current value and perhaps a safe
 * value, and fills it from JSON. Declarations come first: loading resets the table to defaults and
 * accepts only keys already in it. Both loaders hand the text to apply, which probes it for
 * oversized numbers and repeated keys, parses it, and passes single values to applyValue for type
 * and range checks. What cannot be used gives way to the safe value, or else the default, with a
 * warning. Getters answer a wrong key or type with an empty value.
 */
#include "engine/storage/settings.h"

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <functional>
#include <sys/stat.h>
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

// Warnings about unknown or repeated keys stop after this many; the rest are counted.
constexpr int kUnknownKeysReported = 20;

// Finds where the parser gave up on a number too large for a double, and under which
// top-level key it stood; and notes every value written under each top-level key, since
// the parser keeps only the last of a key written twice.
class FileProbe : public nlohmann::json_sax<json> {
public:
    bool null() override { return note("null"); }
    bool boolean(bool b) override { return note(b ? "true" : "false"); }
    bool number_integer(number_integer_t n) override { return note(std::to_string(n)); }
    bool number_unsigned(number_unsigned_t n) override { return note(std::to_string(n)); }
    // Floats are noted as written, so 0.5 and 0.50 count as different values of a repeated key.
    bool number_float(number_float_t, const string_t& text) override { return note(text); }
    // Dumping keeps the quotes, so the string "true" is not mistaken for the flag true.
    bool string(string_t& s) override { return note(json(s).dump(-1, ' ', false, json::error_handler_t::replace)); }
    bool binary(binary_t&) override { return note("binary"); }
    // Noted before the depth grows, so a whole object counts as one value of its key and its
    // content is not noted. Two objects under one key therefore count as equal, whatever they
    // hold.
    bool start_object(std::size_t) override { return note("object"), ++depth_, true; }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override { return note("array"), ++depth_, true; }
    bool end_array() override { return --depth_, true; }
    bool key(string_t& k) override {
        // Deeper keys are passed over, so key_ still names the top-level key when a number inside
        // a nested object overflows.
        if (depth_ == 1) key_ = k, valueDue_ = true;
        return true;
    }
    bool parse_error(std::size_t position, const std::string& token, const nlohmann::detail::exception& e) override {
        // 406 is the JSON library's error for a number out of range. Other errors leave `overflow`
        // empty, which tells apply that there is nothing to mend. Returning false ends the parse.
        if (e.id == 406) overflow = Overflow{position, token, depth_ >= 1 ? key_ : std::string()};
        return false;
    }

    struct Overflow {
        size_t end;         // just past the number
        std::string token;  // the number as written
        std::string key;
    };
    std::optional<Overflow> overflow;
    // Each top-level key with its values as written, in the file's order.
    std::map<std::string, std::vector<std::string>> written;

private:
    bool note(const std::string& value) {
        // Only the first event after a top-level key counts. Elements of a top-level array are at
        // depth 1 too, but no key came before them, so they are not noted.
        if (depth_ == 1 && valueDue_) written[key_].push_back(value);
        valueDue_ = false;
        return true;
    }

    int depth_ = 0;
    std::string key_;
    bool valueDue_ = false;
};

std::string valueText(const std::variant<std::string, double, bool>& value) {
    if (auto* text = std::get_if<std::string>(&value)) return "'" + *text + "'";
    if (auto* flag = std::get_if<bool>(&value)) return *flag ? "true" : "false";
    // The JSON dump gives a short form such as 0.5, where std::to_string would give 0.500000.
    return json(std::get<double>(value)).dump();
}

// The file's value as the declared type, or nothing when it is of another type.
std::optional<std::variant<std::string, double, bool>> convert(const json& v, SettingType type) {
    // Nothing is coerced: the string "1" is no number, and the number 1 is no flag.
    switch (type) {
        case SettingType::String:
            if (v.is_string()) return v.get<std::string>();
            break;
        case SettingType::Number:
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
    // 3.0 equals its floor and passes; 2.5 fails that test and 3000000000 fails the upper bound.
    // Both int limits are exact in a double, so the comparison does not round.
    if (whole && (value != std::floor(value) || value < double(INT_MIN) || value > double(INT_MAX)))
        return "should be a whole number from " + std::to_string(INT_MIN) + " to " + std::to_string(INT_MAX);
    if (!whole && std::fabs(value) > double(FLT_MAX)) return "is too large a number";
    return std::nullopt;
}

}  // namespace

// The engine's table goes in first, so on a clash of keys its declaration is the one that stays.
Settings::Settings(Log& log) : log_(log) { declare(engineSettings()); }

void Settings::declare(const std::vector<SettingSpec>& table) {
    for (const SettingSpec& setting : table) {
        if (values_.count(setting.key)) {
            log_.warn("settings: '" + setting.key + "' is declared twice; the first declaration stays");
            continue;
        }
        if (loaded_)
            log_.warn("settings: '" + setting.key + "' was declared after the settings were loaded; it keeps its default");
        values_.emplace(setting.key, Entry{setting.value, setting.value, setting.whole, setting.safe});
    }
}

void Settings::resetToDefaults() {
    for (auto& [key, entry] : values_) entry.value = entry.defaultValue;
}

void Settings::load(Storage& storage) {
    resetToDefaults();
    loaded_ = true;
    if (!storage.exists(kFileName)) return;
    std::optional<std::string> bytes = storage.read(kFileName);
    // A file that is there but unreadable brings in the safe values; a missing one leaves the
    // plain defaults.
    if (!bytes) return distrust("settings " + storage.describe(kFileName) + " cannot be read");
    apply(*bytes, storage.describe(kFileName));
}

void Settings::loadFile(const std::string& path) {
    resetToDefaults();
    loaded_ = true;
    std::optional<std::string> bytes = readRegularFile(path);
    if (!bytes) {
        struct stat info {};
        // lstat does not follow links, so a symlink to nothing counts as a file that is there and
        // gets the safe values, not the milder warning for a missing file.
        if (::lstat(path.c_str(), &info) == 0) return distrust("settings " + path + " is not a readable file");
        log_.warn("settings " + path + " is missing; using the built-in defaults");
        return;
    }
    apply(*bytes, path);
}

void Settings::distrust(const std::string& problem) {
    std::string safe;
    for (auto& [key, entry] : values_) {
        // Entries without a safe value still hold their default here, because nothing from the
        // file is applied before this method is called.
        if (!entry.safe) continue;
        entry.value = *entry.safe;
        safe += (safe.empty() ? "" : ", ") + valueText(*entry.safe) + " for '" + key + "'";
    }
    log_.warn(problem + "; using the built-in defaults" + (safe.empty() ? "" : ", and to be safe " + safe));
}

// Changes the entry as well as returning the end of the warning. Without a safe value the entry is
// left alone, and at each call it still holds the default from the reset.
std::string Settings::fallBack(Entry& entry) {
    if (!entry.safe) return "using the default";
    entry.value = *entry.safe;
    return "using " + valueText(*entry.safe) + " to be safe";
}

void Settings::apply(const std::string& bytes, const std::string& source) {
    // A number the parser cannot hold ends its parse; each one found is reported under
    // its key and replaced by null, and the parse tried again. The bound keeps a file
    // full of such numbers from costing a parse each.
    std::string text = bytes;
    std::set<std::string> overflowed;
    FileProbe probe;
    for (int repairs = 0; repairs < 64; ++repairs) {
        // Each pass needs a fresh probe; otherwise values noted before the last break would be
        // counted again and look like repeated keys.
        probe = FileProbe();
        if (json::sax_parse(text, &probe) || !probe.overflow) break;
        // Searches backwards from the end of the number, so an equal number earlier in the text is
        // not hit. In {"a":1e999} the number ends at 10 and is 5 long, so it is found at 5 and the
        // text becomes {"a":null}.
        size_t start = probe.overflow->end >= probe.overflow->token.size()
                           ? text.rfind(probe.overflow->token, probe.overflow->end)
                           : std::string::npos;
        if (start == std::string::npos) break;
        text.replace(start, probe.overflow->token.size(), "null");
        const std::string& key = probe.overflow->key;
        // Remembered so that the null put in its place is not reported again below as a value of
        // the wrong type.
        overflowed.insert(key);
        log_.warn("settings " + source + ": '" + key + "' is a number too large to use (" +
                  probe.overflow->token.substr(0, 40) + "); " +
                  (values_.count(key) ? fallBack(values_.at(key)) : std::string("using the default")));
    }
    // If oversized numbers remain after 64 repairs, this parse fails too and the whole file is
    // distrusted.
    json doc = json::parse(text, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) return distrust("settings " + source + " is not a JSON object");
    // A key written twice: the parser kept the last. Where the values differ and the
    // setting has a safe side, neither is trusted.
    std::set<std::string> contested;
    int repeated = 0;
    for (const auto& [key, written] : probe.written) {
        // Undeclared keys are left to the loop over unknown keys, and overflowed ones have had
        // their warning and fallback already.
        if (written.size() < 2 || !values_.count(key) || overflowed.count(key)) continue;
        // Looks for two neighbours that differ: 1, 1, 2 has such a pair, 1, 1 has none.
        bool differ = std::adjacent_find(written.begin(), written.end(), std::not_equal_to<>()) != written.end();
        std::string line = "settings " + source + ": '" + key + "' is written " + std::to_string(written.size()) + " times";
        if (differ && values_.at(key).safe) {
            // Keeps the loop below from applying the last value over the safe one.
            contested.insert(key);
            line += " with different values; " + fallBack(values_.at(key));
        } else {
            line += differ ? " with different values; the last one holds" : "; the last one holds";
        }
        // Counting goes on past the cap for the summary: 25 repeated keys give 20 lines and one
        // that says 5 more.
        if (++repeated <= kUnknownKeysReported) log_.warn(line);
    }
    if (repeated > kUnknownKeysReported)
        log_.warn("settings " + source + ": " + std::to_string(repeated - kUnknownKeysReported) + " more keys written twice");
    int unknown = 0;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        if (overflowed.count(it.key()) || contested.count(it.key())) continue;
        if (!values_.count(it.key())) {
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
    Entry& entry = values_.at(key);
    // The index of the variant doubles as the SettingType, so the order of the enum must match
    // string, double, bool.
    SettingType type = static_cast<SettingType>(entry.defaultValue.index());
    std::optional<Value> converted = convert(value, type);
    if (!converted) {
        log_.warn("settings " + source + ": '" + key + "' should be " + (entry.whole ? "a whole number" : typeName(type)) +
                  "; " + fallBack(entry));
        return;
    }
    // Whole settings are stored as double too, so wholeness and range are checked here, before the
    // value can reach the table.
    if (type == SettingType::Number) {
        if (auto problem = rangeProblem(std::get<double>(*converted), entry.whole)) {
            log_.warn("settings " + source + ": '" + key + "' " + *problem + "; " + fallBack(entry));
            return;
        }
    }
    entry.value = std::move(*converted);
}

// The pointer leads into the table itself; the getters copy the value out at once.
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
    // The lock covers the set of reported keys and the warning, not the table of values. insert
    // succeeds only the first time for a key, so a getter called every frame with a wrong key logs
    // one line.
    std::lock_guard lock(misuseMutex_);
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
