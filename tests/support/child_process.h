// Runs a program as a child process the way a tester's script does: either at once
// with stdin from a string (run), or line by line over pipes (ChildProcess), with the
// child's stderr kept in a file so that it can never block on a full pipe.
// Header-only, POSIX.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace test {

inline std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// A fresh empty directory under the system's temp folder, removed with the object.
class TempDir {
public:
    TempDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "salon-test-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string file(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

class ChildProcess {
public:
    // Starts `argv` (argv[0] is a path). Its stdin is a pipe for writeLine, or the file
    // `input` when one is given.
    explicit ChildProcess(const std::vector<std::string>& argv, std::FILE* input = nullptr)
        : errFile_(std::tmpfile()) {
        int in[2], out[2];
        if (!errFile_ || ::pipe(in) != 0 || ::pipe(out) != 0) throw std::runtime_error("pipe failed");
        // Everything the child needs is made before fork: the test program has threads,
        // and between fork and exec only plain system calls are safe.
        std::vector<char*> args;
        for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        int stdinFd = input ? ::fileno(input) : in[0];
        int errFd = ::fileno(errFile_);
        pid_ = ::fork();
        if (pid_ < 0) throw std::runtime_error("fork failed");
        if (pid_ == 0) {
            ::dup2(stdinFd, STDIN_FILENO);
            ::dup2(out[1], STDOUT_FILENO);
            ::dup2(errFd, STDERR_FILENO);
            ::close(in[0]), ::close(in[1]), ::close(out[0]), ::close(out[1]);
            ::execv(args[0], args.data());
            ::_exit(127);
        }
        ::close(in[0]);
        ::close(out[1]);
        if (input) ::close(in[1]);
        else toChild_ = ::fdopen(in[1], "w");
        fromChild_ = ::fdopen(out[0], "r");
    }
    ~ChildProcess() {
        closeInput();
        if (fromChild_) std::fclose(fromChild_);
        if (pid_ > 0 && status_ < 0) wait();
        if (errFile_) std::fclose(errFile_);
    }
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    void writeLine(const std::string& line) {
        if (!toChild_) throw std::logic_error("the child's input is closed");
        std::fputs((line + "\n").c_str(), toChild_);
        std::fflush(toChild_);
    }
    // The next line of stdout without its newline; nothing at the end of the output.
    std::optional<std::string> readLine() {
        std::string line;
        int c;
        while ((c = std::fgetc(fromChild_)) != EOF) {
            if (c == '\n') return line;
            line.push_back(char(c));
        }
        if (line.empty()) return std::nullopt;
        return line;
    }
    void closeInput() {
        if (toChild_) std::fclose(toChild_);
        toChild_ = nullptr;
    }
    // Waits for the child; its exit status, or 128 + signal when it was killed.
    int wait() {
        if (status_ >= 0) return status_;
        int raw = 0;
        ::waitpid(pid_, &raw, 0);
        status_ = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
        return status_;
    }
    std::string stderrText() {
        std::fflush(errFile_);
        std::string text;
        std::rewind(errFile_);
        int c;
        while ((c = std::fgetc(errFile_)) != EOF) text.push_back(char(c));
        return text;
    }

private:
    std::FILE* errFile_;
    std::FILE* toChild_ = nullptr;
    std::FILE* fromChild_ = nullptr;
    pid_t pid_ = -1;
    int status_ = -1;
};

struct RunResult {
    int status = -1;
    std::string out, err;
    std::vector<std::string> lines() const {
        std::vector<std::string> result;
        std::stringstream s(out);
        for (std::string line; std::getline(s, line);) result.push_back(line);
        return result;
    }
};

// Runs `argv` to its end with `input` on stdin (from a file, so that no amount of
// output can block the child while the input is being written).
inline RunResult run(const std::vector<std::string>& argv, const std::string& input = {}) {
    std::FILE* in = std::tmpfile();
    if (!in) throw std::runtime_error("tmpfile failed");
    std::fputs(input.c_str(), in);
    std::fflush(in);
    std::rewind(in);
    ChildProcess child(argv, in);
    std::fclose(in);
    RunResult r;
    while (auto line = child.readLine()) r.out += *line + "\n";
    r.status = child.wait();
    r.err = child.stderrText();
    return r;
}

}  // namespace test
