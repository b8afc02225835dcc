// The private album: pictures of the girl as PNG files among the game's own files
// (World::files(): a folder of the data folder natively, browser storage on the web),
// never shared and never uploaded. An index, "album.json", lists them oldest first with
// the next number to give: {"next": 8, "photos": ["photo-000005.png", ...]}.
//
// A new picture's file is written before the index that lists it, and a deleted one
// leaves the index before its file goes, so a failed write (disk full, read-only folder)
// never loses a picture saved before: the old index still lists every one of them.
// Opening the album reads the index only; loadPictures() puts each picture in the world's
// picture bank under "photo:<file>", so Images draw it, and leaves out a missing or
// unreadable file with one warning.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"

namespace game {

class Album {
public:
    static constexpr int kMaxPictures = 60;
    static constexpr const char* kIndexName = "album.json";

    struct Photo {
        std::string file;     // its name in the storage, "photo-000005.png"
        std::string picture;  // its name in the picture bank, "photo:photo-000005.png"
    };

    // Reads the index.
    explicit Album(engine::World& world);
    // Reads the pictures the index lists into the picture bank.
    void loadPictures();

    const std::vector<Photo>& photos() const { return photos_; }
    bool full() const { return int(photos_.size()) >= kMaxPictures; }

    enum class Added { Saved, Full, Failed };
    // Saves `png` as the newest picture; a full album saves nothing.
    Added add(const std::string& png);
    // Deletes a picture: false (and nothing changed) when the index could not be written.
    bool remove(const std::string& file);

private:
    bool writeIndex(const std::vector<Photo>& photos, int next);
    static std::string pictureName(const std::string& file) { return "photo:" + file; }

    engine::World& world_;
    std::vector<Photo> photos_;
    int next_ = 1;
};

}  // namespace game
