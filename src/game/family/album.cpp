/*
 * Keeps the list of photos in step with the picture files and the index. The constructor takes
 * what the index lists, drops entries that fail its checks, lets rebuildFrom add unlisted whole
 * pictures and writes the index again if the result differs. Later changes pass refuseChange,
 * touch the picture file and then write the index. photos_ and next_ hold what the index should
 * say, while readOnly_, set only during construction, blocks changes for the life of the object.
 */
#include "game/family/album.h"

#include <algorithm>
#include <set>

#include "engine/render/picture_bank.h"
#include "engine/storage/backups.h"
#include "engine/storage/storage.h"
#include "game/family/album_files.h"

namespace game {

namespace {

using album_files::numberOf;

// Both names must already have passed numberOf, since its result is used unchecked.
bool byNumber(const Album::Photo& a, const Album::Photo& b) { return *numberOf(a.file) < *numberOf(b.file); }

// The pictures in the folder, oldest first.
std::vector<std::string> picturesIn(engine::Storage& files) {
    std::vector<std::string> names;
    for (std::string& name : files.list())
        if (numberOf(name)) names.push_back(std::move(name));
    // Numbers are compared, not text: as text, photo-1000000.png would come before
    // photo-999999.png.
    std::sort(names.begin(), names.end(), [](const std::string& a, const std::string& b) { return *numberOf(a) < *numberOf(b); });
    return names;
}

}  // namespace

Album::Album(engine::World& world) : world_(world) {
    engine::Storage& files = world.files();
    engine::Log& log = world.log();
    const std::vector<std::string> folder = picturesIn(files);
    album_index::Read read = album_index::read(files, kMaxPictures);
    using State = album_index::Read::State;
    if (read.state == State::Unreadable) {
        log.warn("album: " + files.describe(kIndexName) +
                 " cannot be read; it is left as it is, and nothing is saved or deleted until it can be");
        readOnly_ = true;
        rebuildFrom(folder, true);
        return;
    }
    bool changed = false;
    if (read.state == State::Broken) {
        std::optional<std::string> backup = engine::newBackupName(files, kIndexName);
        // The rename has to succeed before a new index is written, or that write would replace the
        // broken one. A Broken read carries no entries, so the loop below has nothing to do and
        // rebuildFrom fills the list.
        if (!backup || !files.rename(kIndexName, *backup)) {
            log.warn("album: " + files.describe(kIndexName) + " " + read.problem +
                     " and cannot be kept aside; it is left as it is, and nothing is saved or deleted");
            readOnly_ = true;
            rebuildFrom(folder, true);
            return;
        }
        log.warn("album: " + files.describe(kIndexName) + " " + read.problem + "; it is kept as " + *backup +
                 " and the album is listed again from its pictures");
        changed = true;
    }

    std::set<std::string> listed;
    for (const std::string& file : read.index.photos) {
        // The name test comes first, so files.exists is asked only about names of the album's own
        // form.
        const char* problem = !numberOf(file)        ? " is not a name the album gives"
                              : listed.count(file)   ? " is listed twice"
                              : !files.exists(file) ? " is missing"
                                                     : nullptr;
        if (problem) {
            log.warn("album: " + files.describe(file) + problem + "; it is left out");
            changed = true;
            continue;
        }
        listed.insert(file);
        photos_.push_back(photoOf(file));
    }
    // Only a starting point: rebuildFrom raises it past every number in the folder. With 8 here
    // and photo-000009.png in the folder it becomes 10.
    next_ = read.index.next.value_or(1);
    size_t before = photos_.size();
    rebuildFrom(folder, false);
    // An absent or out-of-range next compares unequal to next_, so it also causes a write. A
    // missing index with no pictures to list causes none, so opening an empty album creates no
    // file.
    changed = changed || photos_.size() != before || (read.state == State::Whole && read.index.next != next_) ||
              (read.state == State::Missing && !photos_.empty());
    if (changed && !writeIndex(photos_, next_))
        log.warn("album: the index could not be written to " + files.describe(kIndexName) + "; it is set right next time");
}

// Whole pictures no index lists join the album, oldest first, while there is room (the
// index is written by the caller). `listedOnly`: the index cannot be trusted or replaced,
// so the album shows the folder's pictures as they are.
void Album::rebuildFrom(const std::vector<std::string>& folder, bool listedOnly) {
    engine::Storage& files = world_.files();
    std::set<std::string> listed;
    for (const Photo& p : photos_) listed.insert(p.file);
    bool added = false;
    for (const std::string& file : folder) {
        // Raised before any picture is skipped, so the numbers of damaged and left-out files count
        // too. For the same reason a full album goes on through the folder instead of ending the
        // loop.
        next_ = std::max(next_, *numberOf(file) + 1);
        if (full() || listed.count(file)) continue;
        std::optional<std::string> bytes = files.readAtMost(file, album_files::kMaxPictureBytes);
        if (!bytes || bytes->size() > album_files::kMaxPictureBytes || album_files::pictureProblem(*bytes)) continue;
        photos_.push_back(photoOf(file));
        added = true;
    }
    if (added && !listedOnly) {
        // New arrivals were put at the end: with 5 and 7 listed and 6 found, the list is 5, 7, 6
        // until this sort. With listedOnly the list began empty and the folder is already in
        // order.
        std::stable_sort(photos_.begin(), photos_.end(), byNumber);
        world_.log().info("album: pictures the index did not list are in the album again");
    }
}

// Drops unreadable photos from photos_ only. Their files and the index stay as they are, though a
// later change on this object writes the shorter list.
void Album::loadPictures() {
    engine::Storage& files = world_.files();
    std::vector<Photo> readable;
    for (Photo& photo : photos_) {
        std::optional<std::string> png = files.readAtMost(photo.file, album_files::kMaxPictureBytes);
        std::optional<std::string> problem;
        if (!png) problem = "is missing";
        else if (png->size() > album_files::kMaxPictureBytes) problem = "is larger than any photo";
        else problem = album_files::pictureProblem(*png);
        if (problem) {
            world_.log().warn("album: " + files.describe(photo.file) + " " + *problem + "; it is left out");
            continue;
        }
        world_.pictures().put(photo.picture, std::move(*png));
        readable.push_back(std::move(photo));
    }
    photos_ = std::move(readable);
}

bool Album::writeIndex(const std::vector<Photo>& photos, int next) {
    std::vector<std::string> names;
    for (const Photo& p : photos) names.push_back(p.file);
    return album_index::write(world_.files(), names, next);
}

bool Album::refuseChange() {
    if (readOnly_) world_.log().warn("album: its index cannot be read or kept aside, so nothing is changed");
    return readOnly_;
}

// Leaves next_ alone; the caller moves it on from the name returned. With next_ at 8 and files 8
// and 9 present, the picture is written as 10.
std::optional<std::string> Album::writePicture(const std::string& png) {
    engine::Storage& files = world_.files();
    // A name no file has: never one of an earlier picture, even after a lost index.
    int number = next_;
    while (number <= album_files::kLastNumber && files.exists(album_files::fileName(number))) ++number;
    if (number > album_files::kLastNumber) {
        world_.log().warn("album: every picture number is used");
        return std::nullopt;
    }
    std::string file = album_files::fileName(number);
    if (!files.write(file, png)) {
        world_.log().warn("album: the picture could not be written to " + files.describe(file));
        return std::nullopt;
    }
    return file;
}

Album::Added Album::add(const std::string& png) {
    if (full()) return Added::Full;
    if (refuseChange()) return Added::Failed;
    std::optional<std::string> file = writePicture(png);
    if (!file) return Added::Failed;
    engine::Storage& files = world_.files();
    // A copy, because photos_ and next_ may change only once the index is written; a failure
    // leaves them as they were.
    std::vector<Photo> photos = photos_;
    photos.push_back(photoOf(*file));
    int next = *numberOf(*file) + 1;
    // If the picture's file stayed after a failed index write, a photo reported as Failed would
    // join the album at the next opening.
    if (!writeIndex(photos, next)) {
        world_.log().warn("album: the index could not be written to " + files.describe(kIndexName));
        (void)files.remove(*file);
        return Added::Failed;
    }
    world_.pictures().put(photos.back().picture, png);
    photos_ = std::move(photos);
    next_ = next;
    return Added::Saved;
}

// The new picture is written, then the oldest's file goes, then the index follows. A
// kill or a failed index write after the new picture leaves both in the folder or only
// the new one, and the next opening sets the index right: nothing the child kept is lost.
Album::Added Album::addInPlaceOfOldest(const std::string& png) {
    if (photos_.empty()) return add(png);
    if (refuseChange()) return Added::Failed;
    std::optional<std::string> file = writePicture(png);
    if (!file) return Added::Failed;
    engine::Storage& files = world_.files();
    const Photo oldest = photos_.front();
    // For a moment the folder holds both files. If the old one cannot go, the new one is taken
    // away again and the list is unchanged.
    if (!files.remove(oldest.file)) {
        world_.log().warn("album: " + files.describe(oldest.file) + " could not be removed to make room");
        (void)files.remove(*file);
        return Added::Failed;
    }
    world_.pictures().remove(oldest.picture);
    photos_.erase(photos_.begin());
    photos_.push_back(photoOf(*file));
    next_ = *numberOf(*file) + 1;
    world_.pictures().put(photos_.back().picture, png);
    // The oldest file is gone by now, so a failed index write still counts as Saved. If the old
    // index names 1 to 60, the next opening drops 1 as missing and adds 61.
    if (!writeIndex(photos_, next_))
        world_.log().warn("album: the index could not be written to " + files.describe(kIndexName) +
                          "; the new picture is kept and listed at the next opening");
    return Added::Saved;
}

bool Album::remove(const std::string& file) {
    auto it = std::find_if(photos_.begin(), photos_.end(), [&](const Photo& p) { return p.file == file; });
    // A file the album does not list counts as already deleted, even while changes are refused.
    if (it == photos_.end()) return true;
    if (refuseChange()) return false;
    engine::Storage& files = world_.files();
    if (!files.remove(file)) {
        world_.log().warn("album: " + files.describe(file) + " could not be removed");
        return false;
    }
    world_.pictures().remove(it->picture);
    // next_ is not lowered: after photo 5 is deleted with next_ at 6, the next picture is still 6.
    photos_.erase(it);
    // The file is gone, so the picture is gone for the child whatever the index says.
    if (!writeIndex(photos_, next_))
        world_.log().warn("album: the index could not be written to " + files.describe(kIndexName) + "; it is set right next time");
    return true;
}

}  // namespace game
