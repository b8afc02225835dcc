// One language's texts: a gettext catalogue compiled by msgfmt (a .mo file), read into a
// table from each English text (with its context, if any) to its translation.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>

namespace engine {

class Catalogue {
public:
    // The catalogue in `bytes`, or nullopt (with the reason in `error`) when they are not
    // a .mo file; either byte order, as msgfmt may write.
    static std::optional<Catalogue> fromMo(std::string_view bytes, std::string& error);

    // The translation of `english`, or null when it has none (an empty one counts as none).
    const std::string* find(std::string_view english) const;
    const std::unordered_map<std::string, std::string>& texts() const { return texts_; }

private:
    std::unordered_map<std::string, std::string> texts_;
};

}  // namespace engine
