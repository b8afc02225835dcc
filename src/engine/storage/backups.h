// Broken files kept aside under numbered names ("prefs.json.corrupt-1" to "-3"), so a
// second broken file never replaces the backup of the first. Past three the oldest goes.
#pragma once

#include <optional>
#include <string>

#include "engine/storage/storage.h"

namespace engine {

inline constexpr int kKeptBackups = 3;

std::string backupName(const std::string& name, int number);

// The name for a new backup of `name`: the first free number, or, when every one is
// taken, the last once the oldest backup has gone and the others have moved down.
// Nothing when that could not be done.
std::optional<std::string> newBackupName(Storage& storage, const std::string& name);

}  // namespace engine
