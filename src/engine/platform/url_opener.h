// Hands a web address to the desktop's opener (xdg-open) as a child process. The
// address is one argument of an argv array given straight to the program, never text
// for a shell, so nothing in it can become a command. In a browser page it opens in a
// new tab instead.
#pragma once

#include <string>
#include <vector>

namespace engine {

// Starts `program url` (found on PATH) with stdin from /dev/null and stdout joined to
// stderr, so that an opener's chatter never lands in the automation stream. Returns the
// child's process id, or -1 with the reason in `error`. Does not wait for it.
int spawnUrlOpener(const std::string& program, const std::string& url, std::string& error);

// Collects the openers that have finished, so that none lingers as a zombie; returns
// those still running. Never blocks.
std::vector<int> reapFinishedOpeners(const std::vector<int>& running);

}  // namespace engine
