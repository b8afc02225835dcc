// The arguments of one command, read strictly: a required argument that is missing, a
// value of the wrong type and an argument the command does not take are all errors
// (CommandError) that name the command and the argument, so that a typo in a test
// script ("frame" for "frames") fails loudly instead of doing something else.
#pragma once

#include <initializer_list>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

namespace app::automation {

class Arguments {
public:
    // `command` is a JSON object holding "cmd".
    Arguments(const nlohmann::json& command, std::string cmd);

    const std::string& cmd() const { return cmd_; }
    bool has(const char* key) const { return command_.contains(key); }

    // Every key other than "cmd" must be one of `keys`.
    void allowOnly(std::initializer_list<const char*> keys) const;

    std::string text(const char* key) const;
    std::optional<std::string> optionalText(const char* key) const;
    // A finite number.
    double number(const char* key) const;
    std::optional<double> optionalNumber(const char* key) const;
    // A whole number in [min, max] (1 and 1.0 both count).
    long long whole(const char* key, long long min, long long max) const;
    std::optional<long long> optionalWhole(const char* key, long long min, long long max) const;

    [[noreturn]] void fail(const std::string& what) const;

private:
    const nlohmann::json& value(const char* key) const;

    const nlohmann::json& command_;
    std::string cmd_;
};

}  // namespace app::automation
