// An automation session with a real child process: this test program in its fixture
// mode (the game plus the fixture scenes), or the salon binary itself. One command
// line in, one answer line out, parsed.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/child_process.h"

namespace test {

inline std::string thisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// The command line of a fixture child: `<this program> --fixture-child <args>`.
inline std::vector<std::string> fixtureChild(std::vector<std::string> args) {
    args.insert(args.begin(), {thisProgram(), "--fixture-child"});
    return args;
}

class AutomationChild {
public:
    explicit AutomationChild(std::vector<std::string> argv) : child_(argv) {}

    // Sends one line and returns the answer; an answer that is not JSON fails the test.
    nlohmann::json send(const std::string& line) {
        child_.writeLine(line);
        auto answer = child_.readLine();
        if (!answer) {
            ADD_FAILURE() << "no answer to " << line << "\nstderr:\n" << child_.stderrText();
            return nlohmann::json::object();
        }
        try {
            return nlohmann::json::parse(*answer);
        } catch (const std::exception&) {
            ADD_FAILURE() << "the answer to " << line << " is not JSON: " << *answer;
            return nlohmann::json::object();
        }
    }
    nlohmann::json send(const char* line) { return send(std::string(line)); }
    nlohmann::json send(const nlohmann::json& command) { return send(command.dump()); }

    ChildProcess& process() { return child_; }

private:
    ChildProcess child_;
};

}  // namespace test
