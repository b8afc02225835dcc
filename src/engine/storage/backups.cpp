/*
 * Chooses names for broken files set aside, taking the lowest free number and shifting the backups
 * down when none is free.
 */
#include "engine/storage/backups.h"

namespace engine {

std::string backupName(const std::string& name, int number) { return name + ".corrupt-" + std::to_string(number); }

std::optional<std::string> newBackupName(Storage& storage, const std::string& name) {
    for (int n = 1; n <= kKeptBackups; ++n)
        if (!storage.exists(backupName(name, n))) return backupName(name, n);
    if (!storage.remove(backupName(name, 1))) return std::nullopt;
    // Goes upwards so each rename lands on the number just freed: 2 to 1, then 3 to 2.
    for (int n = 2; n <= kKeptBackups; ++n)
        if (!storage.rename(backupName(name, n), backupName(name, n - 1))) return std::nullopt;
    return backupName(name, kKeptBackups);
}

}  // namespace engine
