/*
 * Tallies, per scene and stage, how often a stage was entered, finished and handed over to. Rows
 * come from addLevel; arrive then picks the scene whose rows later steps count against, and steps
 * without a matching row there leave the counts alone. A stage counts as finished when a different
 * step follows it or the level-up shows, not when the scene changes.
 */
#include "app/monkey/stage_coverage.h"

#include <cstdio>

namespace app::monkey {

void StageCoverage::addLevel(const std::string& scene, const std::vector<std::string>& stages) {
    std::vector<StageCount>& rows = levels_[scene];
    if (!rows.empty()) return;
    for (const std::string& s : stages) {
        // A repeated name gets one row: find stops at the first match, so a second would stay at
        // zero and be reported as never entered.
        bool listed = false;
        for (const StageCount& r : rows) listed = listed || r.stage == s;
        if (!listed) rows.push_back({.stage = s});
    }
}

StageCount* StageCoverage::find(const std::string& stage) {
    auto it = levels_.find(scene_);
    if (it == levels_.end()) return nullptr;
    for (StageCount& r : it->second)
        if (r.stage == stage) return &r;
    return nullptr;
}

void StageCoverage::arrive(const std::string& scene) {
    scene_ = scene;
    current_.clear();
}

void StageCoverage::enter(const std::string& step) {
    // Steps A, A, B give A one entry and one finish, and B one entry.
    if (step == current_) return;
    if (StageCount* was = find(current_)) ++was->finished;
    current_ = step;
    if (StageCount* now = find(step)) ++now->entered;
}

void StageCoverage::steps(const std::vector<std::string>& names) {
    for (const std::string& n : names) enter(n);
}

void StageCoverage::levelUp() {
    if (StageCount* was = find(current_)) ++was->finished;
    // Keeps the next step from finishing the same stage twice.
    current_.clear();
}

void StageCoverage::handOver(const std::string& stage) {
    // Without this, the stage before the hand-over would count as finished.
    current_.clear();
    enter(stage);
    if (StageCount* now = find(stage)) ++now->starts;
}

std::vector<std::string> StageCoverage::neverEntered() const {
    std::vector<std::string> out;
    for (const auto& [scene, rows] : levels_)
        for (const StageCount& r : rows)
            if (r.entered == 0) out.push_back(scene + " " + r.stage);
    return out;
}

std::vector<std::string> StageCoverage::table() const {
    std::vector<std::string> out;
    char line[128];
    std::snprintf(line, sizeof line, "%-8s %-22s %6s %10s %10s", "level", "stage", "starts", "entered", "finished");
    out.push_back(line);
    for (const auto& [scene, rows] : levels_)
        for (const StageCount& r : rows) {
            std::snprintf(line, sizeof line, "%-8s %-22s %6d %10lld %10lld", scene.c_str(), r.stage.c_str(), r.starts,
                          r.entered, r.finished);
            out.push_back(line);
        }
    return out;
}

}  // namespace app::monkey
