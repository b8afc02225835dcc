// Tunable values the scenes do not carry (identifiers, store addresses, ad behaviour),
// each declared once with its type and built-in default, and overridden by one JSON file
// "settings.json" of flat keys: {"app.packageId": "com.example.salon"}.
//
// A bad file or value never stops the game: one warning and the default. A value the
// parser cannot hold (1e400) costs only its own key, not the rest of the file. A key
// written twice is reported; the last one holds. Tables are declared before load();
// after loading, the getters only read, from any thread.
#pragma once

#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {

enum class SettingType { String, Number, Bool };

// One setting on one line, its type taken from the default:
//   {"store.rateUrl", "https://…"}, {"ads.loadDelay", 1.5}, {"ads.testMode", true}
// The constructors are separate so that a text default never turns into a bool. A whole
// number default ({"ads.errorCode", 3}) makes a whole-number setting: the file's value
// must be whole and fit an int, since the game converts it to one.
struct SettingSpec {
    SettingSpec(const char* k, const char* text) : key(k), value(std::string(text)) {}
    SettingSpec(const char* k, double number) : key(k), value(number) {}
    SettingSpec(const char* k, int number) : key(k), value(static_cast<double>(number)), whole(true) {}
    SettingSpec(const char* k, bool flag) : key(k), value(flag) {}
    // A text setting whose safe side is known ({"ads.profile", "standard", "families"}):
    // missing, it takes the default; but when the file is there and its word on the key
    // cannot be trusted (the file cannot be read or parsed, the value has another type, or
    // the key is written twice with different values), the safe value holds instead.
    SettingSpec(const char* k, const char* text, const char* safeText)
        : key(k), value(std::string(text)), safe(std::string(safeText)) {}

    std::string key;
    // Alternatives in SettingType's order: the index is the type.
    std::variant<std::string, double, bool> value;
    bool whole = false;
    std::optional<std::variant<std::string, double, bool>> safe;
};

// The engine's own settings (application identifier, store addresses).
const std::vector<SettingSpec>& engineSettings();

class Settings {
public:
    static constexpr const char* kFileName = "settings.json";

    // Declares the engine's table; `log` must outlive this object.
    explicit Settings(Log& log);

    // Adds a layer's own table (the game's, the ads'). Call before load: a key declared
    // later keeps its default whatever the file says.
    void declare(const std::vector<SettingSpec>& table);

    // Every value back to its default, then settings.json from `storage` if it is there.
    void load(Storage& storage);
    // The same from a file named on the command line; a missing file is worth a warning.
    void loadFile(const std::string& path);

    // An undeclared key, or one of another type, is a programming error: logged once per
    // key, and the empty value returned.
    std::string getString(const std::string& key) const;
    double getNumber(const std::string& key) const;
    bool getBool(const std::string& key) const;
    bool isDeclared(const std::string& key) const { return values_.count(key) != 0; }

private:
    using Value = std::variant<std::string, double, bool>;
    struct Entry {
        Value defaultValue;
        Value value;
        bool whole = false;
        std::optional<Value> safe;
    };
    void resetToDefaults();
    // The file is there but says nothing usable: the defaults, and the safe values where
    // they are known, with one warning.
    void distrust(const std::string& problem);
    void apply(const std::string& bytes, const std::string& source);
    void applyValue(const std::string& key, const nlohmann::json& value, const std::string& source);
    // The value an unusable entry falls back to, and its words for the warning.
    std::string fallBack(Entry& entry);
    const Value* lookup(const std::string& key, SettingType wanted) const;
    void misuse(const std::string& key, const std::string& what) const;

    Log& log_;
    std::map<std::string, Entry> values_;
    bool loaded_ = false;
    mutable std::mutex misuseMutex_;
    mutable std::set<std::string> misuseReported_;
};

}  // namespace engine
