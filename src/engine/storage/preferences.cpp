/*
 * Holds integers in a map and mirrors them as one JSON object in the storage. useStorage swaps the
 * storage and loads from it; from then on a setInt that changes something rewrites the whole file
 * through save. load leaves behind the state that save obeys: readOnly_ forbids writing, and
 * corrupt_ holds the old bytes until a backup of them exists. unsaved_ leads from a failed save
 * back to setInt, so the next call tries again.
 */
#include "engine/storage/preferences.h"

#include <climits>
#include <nlohmann/json.hpp>

#include "engine/storage/backups.h"
#include "engine/storage/memory_storage.h"

namespace engine {

using nlohmann::json;

Preferences::Preferences() : storage_(std::make_unique<MemoryStorage>()) {}
Preferences::~Preferences() = default;

void Preferences::useStorage(std::unique_ptr<Storage> storage, Log& log) {
    storage_ = storage ? std::move(storage) : std::make_unique<MemoryStorage>();
    log_ = &log;
    // load sets readOnly_ and corrupt_ but does not clear them, so what the previous storage left
    // must go first; otherwise its broken bytes would be backed up into the new one.
    unsaved_ = false;
    readOnly_ = false;
    corrupt_.reset();
    if (int stale = storage_->clearInterruptedWrites())
        log_->info("preferences: removed " + std::to_string(stale) + " temporary file(s) of writes cut short");
    load();
}

std::string Preferences::location() const { return storage_->describe(kFileName); }

int Preferences::getInt(const std::string& key) const {
    auto it = values_.find(key);
    return it == values_.end() ? 0 : it->second;
}

bool Preferences::has(const std::string& key) const { return values_.count(key) != 0; }

bool Preferences::unreadable(const std::string& key) const {
    return allUnreadable_ || unreadableKeys_.count(key) != 0;
}

void Preferences::setInt(const std::string& key, int value) {
    auto it = values_.find(key);
    // Scripts may set the same value every frame; only a change costs a disk write.
    if (it != values_.end() && it->second == value && !unsaved_) return;
    // The new value counts at once, even if the save fails: getInt returns it for the rest of the
    // run.
    values_[key] = value;
    save();
}

void Preferences::load() {
    values_.clear();
    allUnreadable_ = false;
    unreadableKeys_.clear();
    // No file is an ordinary first start: no warning, and saving stays allowed.
    if (!storage_->exists(kFileName)) return;
    std::optional<std::string> bytes = storage_->read(kFileName);
    if (!bytes) {
        readOnly_ = true;
        allUnreadable_ = true;
        warn("preferences " + location() + " cannot be read; the game runs on defaults and saves nothing, so the file stays as it is");
        return;
    }
    // The non-throwing parse: a bad file is data to report, not an exception to unwind.
    json doc = json::parse(*bytes, nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        corrupt_ = std::move(*bytes);
        allUnreadable_ = true;
        warn("preferences " + location() +
             " is not a JSON object of integers; starting with no saved values (the file is kept aside before the next save)");
        return;
    }
    std::string dropped;
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        // The parser stores 5 as unsigned and -5 as signed. 3000000000 is unsigned and above
        // INT_MAX, so it is dropped rather than wrapped, and 2.5 is no integer at all.
        const json& v = it.value();
        // Unsigned first: is_number_integer() is true for both kinds of JSON integer.
        bool fits = v.is_number_unsigned() ? v.get<unsigned long long>() <= INT_MAX
                    : v.is_number_integer() ? v.get<long long>() >= INT_MIN && v.get<long long>() <= INT_MAX
                                            : false;
        if (fits) {
            values_[it.key()] = static_cast<int>(v.get<long long>());
        } else {
            dropped += (dropped.empty() ? "" : ", ") + it.key();
            unreadableKeys_.insert(it.key());
        }
    }
    if (!dropped.empty()) {
        // The values that fit are already loaded: {"a":1,"b":2.5} gives a = 1, marks b as
        // unreadable and keeps the whole text for the backup.
        corrupt_ = std::move(*bytes);
        warn("preferences " + location() + ": dropped values that are not integers: " + dropped +
             " (the file is kept aside before the next save)");
    }
}

void Preferences::save() {
    if (readOnly_) return;
    // The broken file goes aside first; while that fails, it is not replaced either.
    if (corrupt_) {
        std::optional<std::string> backup = newBackupName(*storage_, kFileName);
        if (!backup || !storage_->write(*backup, *corrupt_)) {
            if (!unsaved_)
                warn("preferences: the broken " + location() +
                     " cannot be kept aside; changes are kept only until the game closes");
            // setInt sees this flag and saves even an unchanged value, so the backup is tried
            // again on the next call while the warning is not repeated.
            unsaved_ = true;
            return;
        }
        if (log_) log_->info("preferences: the broken file is kept as " + storage_->describe(*backup));
        // Cleared only once the backup is written. If the write below then fails, the next save
        // does not make a second backup.
        corrupt_.reset();
    }
    json doc = json::object();
    for (const auto& [key, value] : values_) doc[key] = value;
    // Replace rather than throw on a key that is not UTF-8: saving must never fail on text.
    std::string bytes = doc.dump(1, '\t', false, json::error_handler_t::replace) + "\n";
    if (storage_->write(kFileName, bytes)) {
        // The file now holds the full map, so one success also makes up for earlier failed saves.
        unsaved_ = false;
        return;
    }
    if (!unsaved_) warn("preferences " + location() + " cannot be written; changes are kept only until the game closes");
    unsaved_ = true;
}

void Preferences::warn(const std::string& line) {
    // There is no log until useStorage has been called.
    if (log_) log_->warn(line);
}

}  // namespace engine
