// Which stages of each level a monkey run entered and finished. A stage is a step of a
// family's chain as the level lists them (LevelCore::stages()); it is entered when its
// step runs after another one, and finished when, entered, the next step of the chain
// runs after it (or the level-up panel shows: the chain is over). A quit or a new scene
// finishes nothing. The stage a run was handed over in counts as entered.
#pragma once

#include <map>
#include <string>
#include <vector>

namespace app::monkey {

struct StageCount {
    std::string stage;
    int starts = 0;     // runs the bot handed over in this stage
    long long entered = 0;
    long long finished = 0;
};

class StageCoverage {
public:
    // Lists a level's stages, in the order of its chain; a scene listed again keeps its counts.
    void addLevel(const std::string& scene, const std::vector<std::string>& stages);
    // A scene was loaded (a run's start, a quit's restart or the game's own navigation).
    void arrive(const std::string& scene);
    // The stage steps the level marked since the last call, oldest first.
    void steps(const std::vector<std::string>& names);
    // The level-up panel shows.
    void levelUp();
    // A run starts in `stage`, where the bot left off.
    void handOver(const std::string& stage);

    const std::map<std::string, std::vector<StageCount>>& levels() const { return levels_; }
    // "scene stage" of every stage never entered.
    std::vector<std::string> neverEntered() const;
    // The table, one line per stage.
    std::vector<std::string> table() const;

private:
    StageCount* find(const std::string& stage);
    void enter(const std::string& step);

    std::map<std::string, std::vector<StageCount>> levels_;
    std::string scene_;
    std::string current_;  // the step last run in this visit of the scene
};

}  // namespace app::monkey
