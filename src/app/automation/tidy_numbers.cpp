/*
 * Shortens float-born numbers in a JSON tree: tidyFloats recurses through arrays and objects and
 * gives each floating-point leaf to shortestFloat.
 */
#include "app/automation/tidy_numbers.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace app::automation {

namespace {

double shortestFloat(double d) {
    float f = static_cast<float>(d);
    if (!std::isfinite(d) || static_cast<double>(f) != d) return d;
    char text[32];
    // Nine significant digits identify any float, so the loop finds a match; 0.1f already matches
    // at one digit.
    for (int digits = 1; digits <= 9; ++digits) {
        std::snprintf(text, sizeof text, "%.*g", digits, d);
        if (std::strtof(text, nullptr) == f) return std::strtod(text, nullptr);
    }
    return d;
}

}  // namespace

void tidyFloats(nlohmann::json& value) {
    if (value.is_number_float()) {
        value = shortestFloat(value.get<double>());
    } else if (value.is_structured()) {
        for (auto& item : value) tidyFloats(item);
    }
}

}  // namespace app::automation
