/*
 * Reads one command's JSON fields by type, turning a mismatch into a CommandError prefixed with
 * the command's name. The typed readers fetch through value(), which throws for an absent key, and
 * the optional ones test has() first, so only absence gives nullopt. The JSON object is held by
 * reference and must outlive the reader.
 */
#include "app/automation/arguments.h"

#include <algorithm>
#include <cmath>

#include "app/automation/command_error.h"
#include "app/automation/error_text.h"

namespace app::automation {

Arguments::Arguments(const nlohmann::json& command, std::string cmd) : command_(command), cmd_(std::move(cmd)) {}

void Arguments::fail(const std::string& what) const { throw CommandError(cmd_ + ": " + what); }

void Arguments::allowOnly(std::initializer_list<const char*> keys) const {
    for (auto it = command_.begin(); it != command_.end(); ++it) {
        if (it.key() == "cmd") continue;
        bool known = std::any_of(keys.begin(), keys.end(), [&](const char* k) { return it.key() == k; });
        if (!known) {
            std::string list;
            for (const char* k : keys) list += std::string(list.empty() ? "" : ", ") + "\"" + k + "\"";
            // Only the first unknown key is reported, since fail() throws out of the loop.
            fail("unknown argument " + quoteText(it.key()) + (list.empty() ? " (it takes none)" : " (it takes " + list + ")"));
        }
    }
}

const nlohmann::json& Arguments::value(const char* key) const {
    auto it = command_.find(key);
    // fail() throws, so the end iterator is never dereferenced below.
    if (it == command_.end()) fail(std::string("missing \"") + key + "\"");
    return *it;
}

std::string Arguments::text(const char* key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_string()) fail(std::string("\"") + key + "\" must be a string, not " + excerpt(v));
    return v.get<std::string>();
}

std::optional<std::string> Arguments::optionalText(const char* key) const {
    // An explicit null counts as present, so it fails in text() instead of reading as absent.
    if (!has(key)) return std::nullopt;
    return text(key);
}

double Arguments::number(const char* key) const {
    const nlohmann::json& v = value(key);
    if (!v.is_number()) fail(std::string("\"") + key + "\" must be a number, not " + excerpt(v));
    double d = v.get<double>();
    if (!std::isfinite(d)) fail(std::string("\"") + key + "\" must be a finite number");
    return d;
}

std::optional<double> Arguments::optionalNumber(const char* key) const {
    if (!has(key)) return std::nullopt;
    return number(key);
}

long long Arguments::whole(const char* key, long long min, long long max) const {
    const nlohmann::json& v = value(key);
    std::string range = " from " + std::to_string(min) + " to " + std::to_string(max);
    if (!v.is_number()) fail(std::string("\"") + key + "\" must be a whole number" + range + ", not " + excerpt(v));
    double d = v.get<double>();
    // With min 1 and max 10, 2.0 gives 2, while 2.5 fails the floor test and 11 the range test.
    if (!std::isfinite(d) || d != std::floor(d) || d < double(min) || d > double(max))
        fail(std::string("\"") + key + "\" must be a whole number" + range + ", not " + excerpt(v));
    // An integer is read directly, because a double can lose its low digits above 2^53.
    return v.is_number_integer() ? v.get<long long>() : static_cast<long long>(d);
}

std::optional<long long> Arguments::optionalWhole(const char* key, long long min, long long max) const {
    if (!has(key)) return std::nullopt;
    return whole(key, min, max);
}

}  // namespace app::automation
