#include "engine/platform/url.h"

#include <algorithm>
#include <cctype>

namespace engine {

namespace {

// `prefix` must already be lower case, as only `text` is folded.
bool startsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (size_t i = 0; i < prefix.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
    return true;
}

}  // namespace

std::string percentEncode(std::string_view text) {
    static const char kHex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size());
    for (char ch : text) {
        unsigned char c = static_cast<unsigned char>(ch);
        // isalnum depends on the locale and may accept bytes from 0x80 up; the second test sends
        // those to %XX.
        if (std::isalnum(c) && c < 0x80) {
            out += ch;
        } else if (c == '-' || c == '.' || c == '_' || c == '~') {
            out += ch;
        } else {
            out += '%';
            // High four bits first: '/' is 0x2F and becomes %2F.
            out += kHex[c >> 4];
            out += kHex[c & 0xF];
        }
    }
    return out;
}

bool isOpenableUrl(std::string_view url) {
    if (url.size() > kMaxUrlLength) return false;
    size_t rest;
    if (startsWithNoCase(url, "https://"))
        rest = 8;
    else if (startsWithNoCase(url, "http://"))
        rest = 7;
    else
        return false;
    for (char ch : url) {
        unsigned char c = static_cast<unsigned char>(ch);
        if (c <= 0x20 || c >= 0x7F) return false;
    }
    // The authority runs to the first '/', '?' or '#'. The game's addresses carry no
    // user name ('@'), and the host is a plain name or IPv4 address, with an optional
    // numeric port: anything else may make the opener reach somewhere else.
    std::string_view authority = url.substr(rest, url.find_first_of("/?#", rest) - rest);
    if (authority.find('@') != std::string_view::npos) return false;
    size_t colon = authority.find(':');
    std::string_view host = authority.substr(0, colon);
    if (colon != std::string_view::npos) {
        std::string_view port = authority.substr(colon + 1);
        if (port.empty() || port.size() > 5) return false;
        long number = 0;
        for (char c : port) {
            if (!std::isdigit(static_cast<unsigned char>(c))) return false;
            number = number * 10 + (c - '0');
        }
        if (number < 1 || number > 65535) return false;
    }
    // Dot-separated labels of letters, digits and inner hyphens, none empty.
    if (host.empty() || host.size() > 253) return false;
    for (size_t start = 0; start <= host.size();) {
        size_t end = std::min(host.find('.', start), host.size());
        std::string_view label = host.substr(start, end - start);
        if (label.empty() || label.size() > 63 || label.front() == '-' || label.back() == '-') return false;
        for (char c : label)
            if (!std::isalnum(static_cast<unsigned char>(c)) && c != '-') return false;
        start = end + 1;
    }
    return true;
}

}  // namespace engine
