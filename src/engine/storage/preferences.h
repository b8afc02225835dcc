// The player's saved integers (unlocked levels, stars, sound on/off). A key never
// written reads 0. Every change rewrites the whole file through the Storage, whose write
// is atomic, so a crash or a kill never loses or corrupts what was saved before.
//
// Main thread only. A broken or unreadable file is one warning and an empty start, never
// a crash, and its good values are never lost: an unreadable file is left alone (this
// run saves nothing), a broken one is kept as a numbered backup (prefs.json.corrupt-1,
// then -2, -3: a second broken file never replaces the first one's backup) before the
// first change replaces it. What a killed write left behind is cleared at start.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "engine/core/log.h"
#include "engine/storage/storage.h"

namespace engine {

class Preferences {
public:
    static constexpr const char* kFileName = "prefs.json";

    // Starts empty, kept in memory until useStorage is called.
    Preferences();
    ~Preferences();
    Preferences(const Preferences&) = delete;
    Preferences& operator=(const Preferences&) = delete;

    // Replaces every value with what `storage` holds in prefs.json; from now on every
    // change is written there. `log` receives the warnings and must outlive this object.
    void useStorage(std::unique_ptr<Storage> storage, Log& log);

    int getInt(const std::string& key) const;
    void setInt(const std::string& key, int value);
    bool has(const std::string& key) const;
    // True when the stored file may hold a value under `key` that this run could not
    // read: the file is unreadable or broken, or its value there is not an integer.
    bool unreadable(const std::string& key) const;
    std::map<std::string, int> all() const { return values_; }

    // Where the values are kept, for messages.
    std::string location() const;

private:
    void load();
    void save();
    void warn(const std::string& line);

    std::unique_ptr<Storage> storage_;
    Log* log_ = nullptr;
    std::map<std::string, int> values_;
    // Set while the stored copy is behind the values (its last write failed): the next
    // change writes even an unchanged value, and the failure is reported only once.
    bool unsaved_ = false;
    // The file is there but could not be read: it may hold good values, so it is never
    // replaced in this run.
    bool readOnly_ = false;
    // The bytes of a file that did not parse whole, to be kept aside before the first
    // write replaces it.
    std::optional<std::string> corrupt_;
    // What the load could not read: every key (the whole file), or the keys named.
    bool allUnreadable_ = false;
    std::set<std::string> unreadableKeys_;
};

}  // namespace engine
