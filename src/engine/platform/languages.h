// The languages the device's user prefers, most preferred first, as "es", "pt_BR", ...
// (the system's locale settings natively, the browser's languages on a page).
#pragma once

#include <string>
#include <vector>

namespace engine {

std::vector<std::string> preferredLanguages();

}  // namespace engine
