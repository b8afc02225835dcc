/*
 * Explains a failed lookup by repeating it one segment at a time. pathProblem asks the world for
 * ever longer prefixes of the path, and at the first that finds nothing it lists, through names,
 * what was there to choose from.
 */
#include "app/automation/path_problem.h"

#include <vector>

#include "app/automation/error_text.h"

namespace app::automation {

namespace {

std::string names(const std::vector<engine::Node*>& nodes) {
    std::string out;
    for (const engine::Node* n : nodes) out += (out.empty() ? "" : ", ") + n->name();
    return out.empty() ? "none" : out;
}

}  // namespace

std::string pathProblem(const engine::World& world, const std::string& path) {
    std::string lead = "no object at " + quoteText(path) + ": ";
    if (path.empty()) return lead + "the path is empty";
    std::string reached;
    const engine::Node* parent = nullptr;
    size_t start = 0;
    while (true) {
        size_t end = path.find('/', start);
        std::string segment = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // For "A/B/C" the prefixes are "A", "A/B" and "A/B/C"; on the last, end is npos and substr
        // takes the whole path.
        std::string prefix = path.substr(0, end);
        // Catches "/A", "A//B" and "A/", where start equals the path's length and substr gives an
        // empty string.
        if (segment.empty()) return lead + "it has an empty segment after " + quoteText(reached);
        const engine::Node* next = world.find(prefix);
        if (!next) {
            std::vector<engine::Node*> options = parent ? parent->children() : world.roots();
            if (!parent) return lead + "there is no root object " + quoteText(segment) + " (roots: " + names(options) + ")";
            return lead + quoteText(reached) + " has no child " + quoteText(segment) + " (its children: " + names(options) + ")";
        }
        if (end == std::string::npos) return lead + "it names an object after all";
        parent = next;
        reached = prefix;
        start = end + 1;
    }
}

}  // namespace app::automation
