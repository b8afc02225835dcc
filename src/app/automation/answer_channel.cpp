/*
 * Splits stdout at descriptor level: answers go to a private duplicate while descriptor 1 becomes
 * stderr.
 */
#include "app/automation/answer_channel.h"

#include <unistd.h>

namespace app::automation {

AnswerChannel::AnswerChannel() {
    // Text already buffered must leave before the swap, or it would come out on stderr.
    std::fflush(stdout);
    int answers = dup(STDOUT_FILENO);
    if (answers >= 0 && dup2(STDERR_FILENO, STDOUT_FILENO) >= 0) {
        out_ = fdopen(answers, "w");
        owned_ = out_ != nullptr;
    }
    if (!out_) {
        std::fprintf(stderr, "automation: cannot set stdout aside; stray prints may reach the answers\n");
        if (answers >= 0) close(answers);
        out_ = stdout;
    }
}

AnswerChannel::~AnswerChannel() {
    // The fallback stdout is not ours to close.
    if (owned_) std::fclose(out_);
}

void AnswerChannel::write(const std::string& line) {
    std::fputs(line.c_str(), out_);
    std::fputc('\n', out_);
    std::fflush(out_);
}

}  // namespace app::automation
