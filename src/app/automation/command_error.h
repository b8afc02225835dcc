// A command the automation server cannot carry out: malformed, unknown, a missing or
// mistyped argument, a bad path, a component that is not there. The server answers it
// with {"ok":false,"error":what()} and the session goes on.
#pragma once

#include <stdexcept>
#include <string>

namespace app::automation {

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace app::automation
