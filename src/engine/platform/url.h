// Rules for the addresses the game hands to the system: which ones it may open, and how
// data is put into a query so that it stays data.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// RFC 3986: unreserved characters (A-Z a-z 0-9 - . _ ~) kept, every other byte as %XX.
std::string percentEncode(std::string_view text);

// The longest address the game hands to the system; browsers and openers differ beyond.
inline constexpr size_t kMaxUrlLength = 2048;

// Only web addresses leave the game: "http://" or "https://" (any case), a host name of
// non-empty labels (no user name, an optional port from 1 to 65535), printable ASCII
// only, at most kMaxUrlLength characters. Anything else (file:, javascript:, an option
// such as "--help") could make the opener do something other than show a page.
bool isOpenableUrl(std::string_view url);

}  // namespace engine
