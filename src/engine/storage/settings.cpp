#include "engine/storage/settings.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <nlohmann/json.hpp>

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

// The file's value as the declared type, or nothing when it is of another type.
std::optional<std::variant<std::string, double, bool>> convert(const json& v, SettingType type) {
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

}  // namespace

Settings::Settings(Log& log) : log_(log) { declare(engineSettings()); }

void Settings::declare(const std::vector<SettingSpec>& table) {
    for (const SettingSpec& setting : table) {
        if (values_.count(setting.key)) {
            log_.warn("settings: '" + setting.key + "' is declared twice; the first declaration stays");
            continue;
        }
        if (loaded_)
            log_.warn("settings: '" + setting.key + "' was declared after the settings were loaded; it keeps its default");
        values_.emplace(setting.key, Entry{setting.value, setting.value});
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
    if (!bytes) {
        log_.warn("settings " + storage.describe(kFileName) + " cannot be read; using the built-in defaults");
        return;
    }
    apply(*bytes, storage.describe(kFileName));
}

void Settings::loadFile(const std::string& path) {
    resetToDefaults();
    loaded_ = true;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) {
        log_.warn("settings " + path + " is not a readable file; using the built-in defaults");
        return;
    }
    std::ifstream in(path, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        log_.warn("settings " + path + " cannot be read; using the built-in defaults");
        return;
    }
    apply(bytes, path);
}

void Settings::apply(const std::string& bytes, const std::string& source) {
    json doc = json::parse(bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        log_.warn("settings " + source + " is not a JSON object; using the built-in defaults");
        return;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        auto entry = values_.find(it.key());
        if (entry == values_.end()) {
            log_.warn("settings " + source + ": unknown key '" + it.key() + "' ignored");
            continue;
        }
        SettingType type = static_cast<SettingType>(entry->second.defaultValue.index());
        if (auto value = convert(it.value(), type))
            entry->second.value = std::move(*value);
        else
            log_.warn("settings " + source + ": '" + it.key() + "' should be " + typeName(type) +
                      "; using the default");
    }
}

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
