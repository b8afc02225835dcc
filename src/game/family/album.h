// The private album: pictures of the girl as PNG files among the game's own files
// (World::files(): a folder of the data folder natively, browser storage on the web),
// never shared and never uploaded. An index, "album.json" (album_index.h), lists them
// oldest first with the next number to give.
//
// The pictures in the folder are what the child has; the index keeps their order. So a
// picture is written before the index lists it, and a deleted one's file goes before the
// index stops listing it: whatever a failed write or a kill cuts short, opening the album
// sets the index right. Listed pictures whose files are gone leave it; whole pictures no
// index lists (a kill after the picture, before the index) join it, oldest first, while
// there is room. A broken index is kept aside as a numbered backup and the list rebuilt
// from the folder; an unreadable one is never replaced, and the album only shows what it
// has until it can be read again.
//
// loadPictures() puts each picture in the world's picture bank under "photo:<file>", so
// Images draw it, and leaves out a missing or unreadable file with one warning.
#pragma once

#include <string>
#include <vector>

#include "engine/core/world.h"
#include "game/family/album_index.h"

namespace game {

class Album {
public:
    static constexpr int kMaxPictures = 60;
    static constexpr const char* kIndexName = album_index::kName;

    struct Photo {
        std::string file;     // its name in the storage, "photo-000005.png"
        std::string picture;  // its name in the picture bank, "photo:photo-000005.png"
    };

    // Reads the index and sets it right against the folder.
    explicit Album(engine::World& world);
    // Reads the pictures the index lists into the picture bank.
    void loadPictures();

    const std::vector<Photo>& photos() const { return photos_; }
    bool full() const { return int(photos_.size()) >= kMaxPictures; }

    enum class Added { Saved, Full, Failed };
    // Saves `png` as the newest picture; a full album saves nothing.
    Added add(const std::string& png);
    // Saves `png` as the newest picture in place of the oldest, which goes only once the
    // new one is safely written. Failed, with every picture kept, when it cannot be.
    Added addInPlaceOfOldest(const std::string& png);
    // Deletes a picture: false (and nothing changed) when its file could not be removed.
    bool remove(const std::string& file);

private:
    void rebuildFrom(const std::vector<std::string>& folder, bool listedOnly);
    bool writeIndex(const std::vector<Photo>& photos, int next);
    // Writes the new picture's file; its name, or nothing (with the warning) on failure.
    std::optional<std::string> writePicture(const std::string& png);
    bool refuseChange();
    static Photo photoOf(const std::string& file) { return {file, "photo:" + file}; }

    engine::World& world_;
    std::vector<Photo> photos_;
    int next_ = 1;
    // The index could not be read, or not kept aside: it is never replaced in this run.
    bool readOnly_ = false;
};

}  // namespace game
