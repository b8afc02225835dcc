// The code's arrows point down: the engine includes only itself, the game only the engine
// and itself, and the game's folders include one another without a cycle, so a folder
// reads (and moves) with only what lies below it. Read from the sources' include lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Include {
    std::string folder;  // the including file's folder, from src/ ("game/stages/spa")
    std::string file;    // the including file, from src/
    std::string target;  // what it includes ("game/level/effects.h")
};

std::vector<Include> includesUnder(const std::string& layer) {
    const fs::path src = fs::path(SALON_SOURCE_DIR) / "src";
    static const std::regex quoted(R"re(^\s*#\s*include\s+"([^"]+)")re");
    std::vector<Include> out;
    for (const auto& entry : fs::recursive_directory_iterator(src / layer)) {
        std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
        std::string file = fs::relative(entry.path(), src).generic_string();
        std::string folder = fs::relative(entry.path().parent_path(), src).generic_string();
        std::ifstream in(entry.path());
        std::smatch m;
        for (std::string line; std::getline(in, line);)
            if (std::regex_search(line, m, quoted)) out.push_back({folder, file, m[1]});
    }
    return out;
}

std::string folderOf(const std::string& path) { return fs::path(path).parent_path().generic_string(); }

// The first cycle of the folder graph, as "a -> b -> a" with the file behind each arrow,
// or "" when there is none.
std::string firstCycle(const std::map<std::string, std::map<std::string, std::string>>& edges) {
    std::map<std::string, int> state;  // 0 unseen, 1 on the path, 2 done
    std::vector<std::string> path;
    std::string found;
    auto visit = [&](auto& self, const std::string& folder) -> void {
        state[folder] = 1;
        path.push_back(folder);
        auto out = edges.find(folder);
        if (out != edges.end())
            for (const auto& [to, file] : out->second) {
                if (!found.empty()) break;
                if (state[to] == 1) {
                    size_t start = 0;
                    while (path[start] != to) ++start;
                    for (size_t i = start; i < path.size(); ++i) {
                        const std::string& next = i + 1 < path.size() ? path[i + 1] : to;
                        found += path[i] + " -> " + next + " (" + edges.at(path[i]).at(next) + ")\n";
                    }
                } else if (state[to] == 0) {
                    self(self, to);
                }
            }
        path.pop_back();
        state[folder] = 2;
    };
    for (const auto& [folder, _] : edges)
        if (found.empty() && state[folder] == 0) visit(visit, folder);
    return found;
}

TEST(Layering, EachLayerIncludesOnlyItselfAndTheLayersBelow) {
    struct Case {
        const char* layer;
        std::set<std::string> may;
    };
    for (const Case& c : std::vector<Case>{{"engine", {"engine"}}, {"game", {"engine", "game"}}}) {
        for (const Include& inc : includesUnder(c.layer)) {
            std::string top = inc.target.substr(0, inc.target.find('/'));
            EXPECT_TRUE(c.may.count(top)) << inc.file << " includes " << inc.target;
        }
    }
}

TEST(Layering, TheGameFoldersIncludeOneAnotherWithoutACycle) {
    std::map<std::string, std::map<std::string, std::string>> edges;  // folder -> folder -> a file
    for (const Include& inc : includesUnder("game")) {
        std::string to = folderOf(inc.target);
        if (to.rfind("game", 0) != 0 || to == inc.folder) continue;
        edges[inc.folder].emplace(to, inc.file);
    }
    ASSERT_FALSE(edges.empty()) << "no includes read under " << SALON_SOURCE_DIR << "/src/game";
    std::string cycle = firstCycle(edges);
    EXPECT_TRUE(cycle.empty()) << "the game's folders include one another in a cycle:\n" << cycle;
}

}  // namespace
