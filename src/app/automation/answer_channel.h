// Keeps stdout for the answers alone. On creation it takes its own copy of the process's
// stdout and points file descriptor 1 at stderr, so that a stray print from any library
// (or from us) lands among the logs instead of corrupting the JSON-lines stream.
#pragma once

#include <cstdio>
#include <string>

namespace app::automation {

class AnswerChannel {
public:
    AnswerChannel();
    ~AnswerChannel();
    AnswerChannel(const AnswerChannel&) = delete;
    AnswerChannel& operator=(const AnswerChannel&) = delete;

    // Writes one line and flushes it, so a client waiting for the answer gets it now.
    void write(const std::string& line);

private:
    FILE* out_ = nullptr;
    bool owned_ = false;
};

}  // namespace app::automation
