/*
 * Keeps three records of the saved pictures in step: the index file, the PNG files and photos_ in
 * memory. The constructor fills photos_ from the index; add() and remove() change a copy, write it
 * with writeIndex() and take it over only when that write succeeded. Pixels reach the picture bank
 * through loadPictures() or add(), so opening an album alone puts nothing there.
 */
#include "game/family/album.h"

#include <algorithm>
#include <cstdio>

#include <nlohmann/json.hpp>

#include "engine/render/picture_bank.h"
#include "engine/storage/storage.h"

namespace game {

namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";

// Data shorter than eight bytes, even none, compares unequal. The length is passed because the
// array also holds a closing null.
bool looksLikePng(const std::string& bytes) { return bytes.compare(0, 8, kPngSignature, 8) == 0; }

std::string fileName(int number) {
    char name[32];
    std::snprintf(name, sizeof name, "photo-%06d.png", number);
    return name;
}

}  // namespace

Album::Album(engine::World& world) : world_(world) {
    engine::Storage& files = world.files();
    std::optional<std::string> index = files.read(kIndexName);
    if (!index) {
        if (files.exists(kIndexName)) world.log().warn("album: " + files.describe(kIndexName) + " cannot be read");
        return;
    }
    // With exceptions off, broken JSON gives a discarded value, which is not an object and so
    // fails the next test. A missing "photos" becomes null there and fails as well.
    nlohmann::json doc = nlohmann::json::parse(*index, nullptr, false);
    if (!doc.is_object() || !doc.value("photos", nlohmann::json()).is_array()) {
        world.log().warn("album: " + files.describe(kIndexName) + " is not an album index; the album starts empty");
        return;
    }
    // A missing "next" reads as null here, which leaves next_ at 1.
    if (doc["next"].is_number_integer()) next_ = std::max(1, doc["next"].get<int>());
    for (const auto& entry : doc["photos"])
        if (entry.is_string()) photos_.push_back({entry.get<std::string>(), pictureName(entry.get<std::string>())});
}

void Album::loadPictures() {
    engine::Storage& files = world_.files();
    std::vector<Photo> readable;
    for (Photo& photo : photos_) {
        std::optional<std::string> png = files.read(photo.file);
        if (!png || !looksLikePng(*png)) {
            world_.log().warn("album: " + files.describe(photo.file) + (png ? " is not a picture" : " is missing") +
                              "; it is left out");
            continue;
        }
        world_.pictures().put(photo.picture, std::move(*png));
        readable.push_back(std::move(photo));
    }
    // Only the list in memory shrinks; the index on disk is not rewritten here.
    photos_ = std::move(readable);
}

bool Album::writeIndex(const std::vector<Photo>& photos, int next) {
    nlohmann::json doc = {{"next", next}, {"photos", nlohmann::json::array()}};
    for (const Photo& p : photos) doc["photos"].push_back(p.file);
    return world_.files().write(kIndexName, doc.dump());
}

Album::Added Album::add(const std::string& png) {
    if (full()) return Added::Full;
    engine::Storage& files = world_.files();
    // A name no file has: never one of an earlier picture, even after a lost index.
    int number = next_;
    while (files.exists(fileName(number))) ++number;
    // With next_ at 8 and photo-000008.png already there, the picture becomes photo-000009.png and
    // the index stores 10 as next.
    Photo photo{fileName(number), pictureName(fileName(number))};
    if (!files.write(photo.file, png)) {
        world_.log().warn("album: the picture could not be written to " + files.describe(photo.file));
        return Added::Failed;
    }
    std::vector<Photo> photos = photos_;
    photos.push_back(photo);
    if (!writeIndex(photos, number + 1)) {
        world_.log().warn("album: the index could not be written to " + files.describe(kIndexName));
        (void)files.remove(photo.file);
        return Added::Failed;
    }
    world_.pictures().put(photo.picture, png);
    photos_ = std::move(photos);
    next_ = number + 1;
    return Added::Saved;
}

bool Album::remove(const std::string& file) {
    auto it = std::find_if(photos_.begin(), photos_.end(), [&](const Photo& p) { return p.file == file; });
    if (it == photos_.end()) return true;
    // The copy keeps photos_ intact if the write fails. The iterator belongs to photos_, so its
    // offset finds the same entry in the copy.
    std::vector<Photo> photos = photos_;
    photos.erase(photos.begin() + (it - photos_.begin()));
    if (!writeIndex(photos, next_)) {
        world_.log().warn("album: the index could not be written to " + world_.files().describe(kIndexName));
        return false;
    }
    // Out of the index, the picture is gone for the player even if its file stays behind.
    if (!world_.files().remove(file)) world_.log().warn("album: " + world_.files().describe(file) + " could not be removed");
    // This must come before the move below, which ends the life of the entry behind the iterator,
    // and of `file` too when the caller passed a reference into photos().
    world_.pictures().remove(it->picture);
    photos_ = std::move(photos);
    return true;
}

}  // namespace game
