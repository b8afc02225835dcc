/*
 * Turns untrusted text and JSON values into short pieces fit for an error line. Everything that
 * quotes text goes through one escaping loop, which quoteText and reasonText call with their own
 * limits and excerpt reaches through quoteText.
 */
#include "app/automation/error_text.h"

#include <cstdio>

namespace app::automation {

namespace {

// `quotes`: the text goes between double quotes, so they and backslashes are escaped too.
std::string escaped(std::string_view text, size_t limit, bool quotes) {
    std::string out;
    size_t shown = 0;
    for (char ch : text) {
        // The limit counts input bytes, not escaped output: 80 bytes pass whole, the 81st becomes
        // "...".
        if (shown++ == limit) {
            out += "...";
            break;
        }
        // Where char is signed, bytes from 0x80 up are negative and would pass for control
        // characters without this cast.
        unsigned char c = static_cast<unsigned char>(ch);
        if (quotes && (c == '"' || c == '\\')) {
            out += '\\';
            out += ch;
        } else if (c < 0x20 || c == 0x7F) {
            char escape[8];
            std::snprintf(escape, sizeof escape, "\\u%04x", c);
            out += escape;
        } else {
            out += ch;
        }
    }
    return out;
}

}  // namespace

std::string quoteText(std::string_view text) {
    std::string out = "\"";
    out += escaped(text, kQuoteLimit, true);
    out += '"';
    return out;
}

std::string reasonText(std::string_view reason) { return escaped(reason, kReasonLimit, false); }

std::string excerpt(const nlohmann::json& value) {
    if (value.is_string()) return quoteText(value.get_ref<const std::string&>());
    if (value.is_array()) return "an array of " + std::to_string(value.size()) + (value.size() == 1 ? " item" : " items");
    if (value.is_object()) return "an object of " + std::to_string(value.size()) + (value.size() == 1 ? " key" : " keys");
    return value.dump();
}

}  // namespace app::automation
