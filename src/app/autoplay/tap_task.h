// A tap: down in one frame, up at the same point in the next.
#pragma once

#include "app/autoplay/task.h"

namespace app::autoplay {

class TapTask : public Task {
public:
    // `what` is the path of the object tapped, `detail` what the step line adds to it.
    TapTask(engine::Vec2 point, std::string what, std::string detail = {})
        : point_(point), what_(std::move(what)), detail_(std::move(detail)) {}
    bool frame(engine::World& world, const SceneView& view) override;
    std::string describe() const override { return "tap " + what_ + (detail_.empty() ? "" : " " + detail_); }
    const std::string& subject() const override { return what_; }

private:
    engine::Vec2 point_;
    std::string what_, detail_;
    int frame_ = 0;
};

}  // namespace app::autoplay
