// A command the automation server cannot carry out: malformed, unknown, a missing or
// mistyped argument, a bad path, a component that is not there. The server answers it
// with {"ok":false,"error":message()} and the session goes on. The message is kept as a
// std::string, because what() is a C string and would end at a NUL the client sent.
#pragma once

#include <stdexcept>
#include <string>

namespace app::automation {

class CommandError : public std::runtime_error {
public:
    explicit CommandError(const std::string& message) : std::runtime_error(message), message_(message) {}
    const std::string& message() const { return message_; }

private:
    std::string message_;
};

}  // namespace app::automation
