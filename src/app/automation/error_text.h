// How an error text shows what the client sent. A client's text may hold anything (a
// NUL, a newline, a megabyte) and a value may nest thousands of levels deep, so an
// error quotes a short, flat, escaped excerpt, never the value itself.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

namespace app::automation {

// The longest excerpt of a client's text an error quotes, in bytes.
inline constexpr size_t kQuoteLimit = 80;

// `text` in double quotes, control characters, quotes and backslashes escaped as in
// JSON, cut after kQuoteLimit bytes with "...".
std::string quoteText(std::string_view text);

// A library's reason for a failure, which may quote the client's text whole (a 100 MB
// string cut short, a number too long to hold): control characters escaped as in JSON, cut after
// kReasonLimit bytes with "...".
inline constexpr size_t kReasonLimit = 240;
std::string reasonText(std::string_view reason);

// A value for an error text: a number, true/false/null or a quoted string as written;
// an array or an object only by its kind and size, whatever it holds.
std::string excerpt(const nlohmann::json& value);

}  // namespace app::automation
