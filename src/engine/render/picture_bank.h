// Pictures the game makes while it runs (a photo of the girl, one read back from the
// album), kept as PNG bytes under names the game gives them, so Images and Sprites draw
// them like art pictures. And the one way to take such a photo: the front end that draws
// installs a camera; a run that draws nothing has none.
//
// A renderer decodes a name once and keeps what it decoded, so a name must never be put
// again with other bytes (the album's names count up and are never reused). Main thread.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {

class World;

class PictureBank {
public:
    void put(const std::string& name, std::string png) { pictures_[name] = std::move(png); }
    void remove(const std::string& name) { pictures_.erase(name); }
    const std::string* find(const std::string& name) const {
        auto it = pictures_.find(name);
        return it == pictures_.end() ? nullptr : &it->second;
    }

    // Draws the world as it is now without its UI (no panels, no buttons over the girl) and
    // returns the world area `size` around `centre` as PNG bytes of `pixels` size; nothing
    // when it could not be drawn.
    using Camera = std::function<std::optional<std::string>(World& world, Vec2 centre, Vec2 size, Vec2 pixels)>;
    // The front end installs its camera and removes it (an empty one) before it goes.
    void setCamera(Camera camera) { camera_ = std::move(camera); }
    bool hasCamera() const { return bool(camera_); }
    std::optional<std::string> photograph(World& world, Vec2 centre, Vec2 size, Vec2 pixels) const {
        if (!camera_) return std::nullopt;
        return camera_(world, centre, size, pixels);
    }

private:
    std::map<std::string, std::string> pictures_;
    Camera camera_;
};

}  // namespace engine
