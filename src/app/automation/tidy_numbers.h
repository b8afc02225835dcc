// Game state is kept in floats; widened to double, 0.1f prints as 0.10000000149011612.
// Answers print such numbers as the shortest decimal that reads back as the same float
// ("0.1"), so that clients can compare against the values a scene was built with.
#pragma once

#include <nlohmann/json.hpp>

namespace app::automation {

// Rewrites, in place, every floating-point number of `value` that is exactly a float.
void tidyFloats(nlohmann::json& value);

}  // namespace app::automation
