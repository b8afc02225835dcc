// Storage, preferences, settings and the platform: what survives a restart, what a bad
// file does (one warning, never a crash), what a kill mid-write leaves, and which
// addresses may leave the game.
#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <random>
#include <thread>

#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "engine/platform/url.h"
#include "engine/platform/url_opener.h"
#include "engine/storage/directory_storage.h"
#include "engine/storage/memory_storage.h"
#include "engine/storage/preferences.h"
#include "engine/storage/regular_file.h"
#include "engine/storage/settings.h"

using namespace engine;
namespace fs = std::filesystem;
using nlohmann::json;

namespace {

// A fresh directory per test, removed with everything in it.
class TempDir {
public:
    // mkdtemp fills in the six X in place, so it needs the mutable buffer of a std::string. A
    // failure throws because a constructor cannot use ASSERT; gtest reports the exception as a
    // failed test. Pass this type by reference, as directoryOf does: a copy would remove the same
    // folder when it goes out of scope.
    TempDir() {
        std::string pattern = (fs::temp_directory_path() / "salon-storage-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~TempDir() {
        // The error_code overload keeps remove_all from throwing; an exception leaving a
        // destructor would end the whole test program.
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& path() const { return path_; }
    // Joins a relative name, which may have several levels such as "nested/data". An absolute name
    // would replace the folder rather than extend it, as fs::path's operator does.
    std::string operator/(const std::string& name) const { return (fs::path(path_) / name).string(); }

private:
    std::string path_;
};

// Tests read the log; they do not print it.
struct QuietLog : Log {
    QuietLog() { setEcho(false); }
};

// Picks the lines that begin with "warning: " in the order they were logged, so tests may match
// w[0], w[1] and so on to the problems they expect. Each call builds a new vector, so call it
// again after anything that may log.
std::vector<std::string> warnings(const Log& log) {
    std::vector<std::string> out;
    for (const auto& line : log.all())
        if (line.rfind("warning: ", 0) == 0) out.push_back(line);
    return out;
}

// Writes directly, without a temporary or a rename, so tests can plant broken or foreign files
// behind a storage's back. Binary mode keeps NUL and line-end bytes as given, and the stream
// closes on return, so the next reader sees every byte. A failure to open goes unreported.
void writeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary);
    out << bytes;
}

// A missing file reads as an empty string, since the iterator over a stream that did not open is
// at its end at once. Use fs::exists where missing and empty must be told apart.
std::string readFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

using IntMap = std::map<std::string, int>;

// Reads the file itself rather than asking Preferences, so a test sees what reached the disk. Text
// that does not parse throws, which gtest reports as a failure.
IntMap intsIn(const std::string& path) { return json::parse(readFile(path)).get<IntMap>(); }

// Lists one level, hidden names included, so comparing the whole set also shows temporaries or
// backups that should not be there. It throws when the folder is missing.
std::set<std::string> entries(const std::string& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
}

// Each call makes a new storage on the same folder. useStorage takes ownership of it, so giving
// one to a new Preferences acts out a restart of the game.
std::unique_ptr<Storage> directoryOf(const TempDir& dir) { return std::make_unique<DirectoryStorage>(dir.path()); }

}  // namespace

// --- Storage -------------------------------------------------------------------------------

TEST(DirectoryStorage, CreatesItsDirectoryOnFirstWriteAndLeavesOnlyTheFile) {
    TempDir tmp;
    // Neither folder level exists yet, so exists and read are first asked about a place that is
    // not there and must answer false and nullopt rather than fail.
    DirectoryStorage storage(tmp / "nested/data");
    EXPECT_FALSE(storage.exists("prefs.json"));
    EXPECT_EQ(storage.read("prefs.json"), std::nullopt);

    ASSERT_TRUE(storage.write("prefs.json", "first"));
    // The length is given because a plain C string would end at the NUL, after 6 bytes: 6 for
    // "second", 1 for the NUL and 10 for "with a nul" make 17. This second write also covers
    // replacing an existing file.
    ASSERT_TRUE(storage.write("prefs.json", std::string("second\0with a nul", 17)));
    EXPECT_EQ(storage.read("prefs.json"), std::string("second\0with a nul", 17));
    // An exact match, so a temporary left over from either write would fail it.
    EXPECT_EQ(entries(tmp / "nested/data"), std::set<std::string>{"prefs.json"});
    EXPECT_EQ(storage.describe("prefs.json"), tmp / "nested/data/prefs.json");
    // The player's own: folders it creates are closed to other users, whatever the umask.
    for (const std::string& folder : {tmp / "nested", tmp / "nested/data"}) {
        // The word struct is needed because the function stat hides the type of the same name.
        // Below, the mask 0777 drops the file-type bits, leaving 0700: read, write and enter for
        // the owner, nothing for group and others.
        struct stat info {};
        ASSERT_EQ(::stat(folder.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << folder;
    }
}

// Someone who can write to the folder plants symlinks where a write would go: at the
// target and at the temporary name a write once used. Neither is written through.
TEST(DirectoryStorage, AWriteNeverFollowsAPlantedSymlink) {
    TempDir tmp;
    fs::create_directories(tmp / "data");
    // All the links below point here, so one look at this file at the end tells whether any write
    // went through a link.
    writeFile(tmp / "victim", "untouched");
    for (const char* planted : {"shot.png", "shot.png.tmp", ".shot.png.tmp"})
        fs::create_symlink(tmp / "victim", fs::path(tmp / "data") / planted);
    // Two ways in are covered: the free function here, and DirectoryStorage::write further down
    // with a link at its own target. The link must be replaced by a regular file, not opened.
    ASSERT_TRUE(writeFileAtomically(tmp / "data/shot.png", "picture"));
    DirectoryStorage storage(tmp / "data");
    fs::create_symlink(tmp / "victim", tmp / "data/prefs.json");
    ASSERT_TRUE(storage.write("prefs.json", "values"));

    EXPECT_EQ(readFile(tmp / "victim"), "untouched");
    EXPECT_FALSE(fs::is_symlink(tmp / "data/shot.png"));
    EXPECT_EQ(readFile(tmp / "data/shot.png"), "picture");
    EXPECT_EQ(storage.read("prefs.json"), "values");
}

// What the album needs of a storage beside reads and writes: the names it holds (never a
// write's temporary), a rename, and a read that stops early on a huge blob.
TEST(Storage, ListsRenamesAndReadsAtMostWhatIsAsked) {
    TempDir tmp;
    MemoryStorage memory;
    DirectoryStorage directory(tmp / "data");
    // Both storages must pass the same expectations, because code that holds a Storage pointer
    // cannot tell which one it has.
    for (Storage* storage : std::initializer_list<Storage*>{&memory, &directory}) {
        // Asking for the empty name gives a label for the storage itself, so a failure says which
        // of the two was at work.
        SCOPED_TRACE(storage->describe(""));
        ASSERT_TRUE(storage->write("a.png", "0123456789"));
        ASSERT_TRUE(storage->write("b.json", "{}"));
        // This has the shape of a write's temporary: a dot, the blob's name, another dot and six
        // characters. It is planted straight on the disk, so only the directory storage can have
        // one.
        if (storage == &directory) writeFile(tmp / "data/.a.png.Ab12Cd", "cut short");
        // The order of list() is not part of what is tested, so the names are sorted before they
        // are compared.
        std::vector<std::string> names = storage->list();
        std::sort(names.begin(), names.end());
        EXPECT_EQ(names, (std::vector<std::string>{"a.png", "b.json"}));

        EXPECT_EQ(storage->readAtMost("a.png", 4), "01234") << "one byte past the limit says there is more";
        // The blob has exactly 10 bytes, so a limit of 10 returns 10 and not 11. A caller
        // therefore compares the returned size with its limit: 5 for a limit of 4 means more
        // follows, 10 for a limit of 10 means that was all.
        EXPECT_EQ(storage->readAtMost("a.png", 10), "0123456789");
        EXPECT_EQ(storage->readAtMost("missing", 10), std::nullopt);

        ASSERT_TRUE(storage->rename("b.json", "b.json.corrupt-1"));
        EXPECT_FALSE(storage->exists("b.json"));
        EXPECT_EQ(storage->read("b.json.corrupt-1"), "{}");
        EXPECT_FALSE(storage->rename("missing", "c"));
        // The source exists here, so the refusal can only come from the target name: rename checks
        // both names, not just the first.
        EXPECT_FALSE(storage->rename("a.png", "../a.png"));
    }
}

TEST(DirectoryStorage, AWriteThatCannotHappenReportsFalseAndKeepsTheOldFile) {
    TempDir tmp;
    writeFile(tmp / "file", "x");
    // The parent of this folder is a regular file, so the folder cannot be created. That makes the
    // write fail even for root, which permission bits would not.
    DirectoryStorage underAFile(tmp / "file/data");
    EXPECT_FALSE(underAFile.write("prefs.json", "{}"));

    DirectoryStorage storage(tmp.path());
    ASSERT_TRUE(storage.write("prefs.json", "old"));
    // A directory sits at the target's name, and a file cannot be renamed over a directory. Here
    // the failure comes at the last step, after the folder has been found usable.
    fs::create_directory(tmp / "settings.json");
    EXPECT_FALSE(storage.write("settings.json", "new"));
    EXPECT_EQ(storage.read("prefs.json"), "old");
    EXPECT_TRUE(storage.exists("settings.json"));
    // True from exists together with nullopt from read means "there but unreadable". A missing
    // blob gives false and nullopt. Preferences depends on this difference to decide whether it
    // may write.
    EXPECT_EQ(storage.read("settings.json"), std::nullopt);
    // The failed write must also have cleaned up after itself: no temporary is among the names.
    EXPECT_EQ(entries(tmp.path()), (std::set<std::string>{"file", "prefs.json", "settings.json"}));
}

TEST(Storage, RefusesNamesThatCouldLeaveItsPlace) {
    TempDir tmp;
    DirectoryStorage directory(tmp / "data");
    MemoryStorage memory;
    // The rule is wider than real path escapes: "x..y" and a backslash are ordinary in a POSIX
    // file name but are refused as well, and the memory storage refuses the same list although it
    // has no folders to leave.
    for (const std::string name : {"", ".", "..", "../escape", "a/b", "/abs", "x..y", "back\\slash"}) {
        SCOPED_TRACE("name '" + name + "'");
        for (Storage* storage : {static_cast<Storage*>(&directory), static_cast<Storage*>(&memory)}) {
            EXPECT_FALSE(storage->write(name, "x"));
            EXPECT_EQ(storage->read(name), std::nullopt);
            EXPECT_FALSE(storage->exists(name));
        }
    }
    // From the folder tmp/data, "../escape" would land exactly here, so a file at this path would
    // show that a refused name had still been written.
    EXPECT_FALSE(fs::exists(tmp / "escape"));
    EXPECT_FALSE(fs::exists("/abs"));
}

TEST(Storage, RemoveTakesOnlyItsOwnBlobAndNothingMissingIsAnError) {
    TempDir tmp;
    // It lies where "../escape" leads from tmp/data, so a remove that followed the name would
    // delete it.
    writeFile(tmp / "escape", "outside");
    DirectoryStorage directory(tmp / "data");
    MemoryStorage memory;
    for (Storage* storage : {static_cast<Storage*>(&directory), static_cast<Storage*>(&memory)}) {
        ASSERT_TRUE(storage->write("photo.png", "x"));
        ASSERT_TRUE(storage->write("keep.png", "y"));
        EXPECT_TRUE(storage->remove("photo.png"));
        EXPECT_FALSE(storage->exists("photo.png"));
        EXPECT_EQ(storage->read("keep.png"), "y");
        EXPECT_TRUE(storage->remove("photo.png")) << "already gone";
        // False stands for a refused name, while a blob that is simply not there gives true, as
        // the line above checks. Callers can treat false as a real failure.
        for (const std::string name : {"", "..", "../escape", "a/b"}) EXPECT_FALSE(storage->remove(name)) << name;
    }
    EXPECT_EQ(readFile(tmp / "escape"), "outside");
}

TEST(Storage, DefaultDataDirectoryFollowsXdg) {
    struct Case {
        const char* xdg;
        const char* home;
        std::string expected;
    };
    // The order of choice: an absolute XDG_DATA_HOME, then HOME, then a folder under the current
    // directory. A relative or empty XDG_DATA_HOME counts as unset, and so does an empty HOME.
    const Case cases[] = {
        {"/xdg/data", "/home/ann", "/xdg/data/sparkle-salon"},
        {"relative/ignored", "/home/ann", "/home/ann/.local/share/sparkle-salon"},
        {"", "/home/ann", "/home/ann/.local/share/sparkle-salon"},
        {nullptr, "/home/ann", "/home/ann/.local/share/sparkle-salon"},
        {nullptr, nullptr, "./salon-data"},
        {nullptr, "", "./salon-data"},
    };
    // The optional keeps "unset" apart from "set but empty". The value is copied because the
    // pointer from getenv may stop being valid once setenv changes the variable.
    auto saved = [](const char* name) {
        const char* v = std::getenv(name);
        return v ? std::optional<std::string>(v) : std::nullopt;
    };
    auto restore = [](const char* name, const std::optional<std::string>& v) {
        if (v) ::setenv(name, v->c_str(), 1);
        else ::unsetenv(name);
    };
    // The environment belongs to the whole process, and other tests in this program run in it, so
    // both variables are put back after the loop.
    const auto xdg = saved("XDG_DATA_HOME"), home = saved("HOME");
    for (const Case& c : cases) {
        restore("XDG_DATA_HOME", c.xdg ? std::optional<std::string>(c.xdg) : std::nullopt);
        restore("HOME", c.home ? std::optional<std::string>(c.home) : std::nullopt);
        // EXPECT and not ASSERT: an ASSERT would return from the test on a failure and skip the
        // two restores below.
        EXPECT_EQ(defaultDataDirectory(), c.expected) << "XDG_DATA_HOME=" << (c.xdg ? c.xdg : "(unset)")
                                                      << " HOME=" << (c.home ? c.home : "(unset)");
    }
    restore("XDG_DATA_HOME", xdg);
    restore("HOME", home);
}

// --- Preferences ---------------------------------------------------------------------------

TEST(Preferences, AnUnwrittenKeyReadsZero) {
    // No useStorage is called, so this also shows that preferences work purely in memory until
    // they are given a storage.
    Preferences prefs;
    EXPECT_EQ(prefs.getInt("level3"), 0);
    EXPECT_FALSE(prefs.has("level3"));
    // After this, getInt gives 0 as it did before, so has() is the only way to tell a stored zero
    // from a key that was not written.
    prefs.setInt("level3", 0);
    EXPECT_TRUE(prefs.has("level3"));
    prefs.setInt("stars", 4);
    EXPECT_EQ(prefs.all(), (IntMap{{"level3", 0}, {"stars", 4}}));
}

TEST(Preferences, ValuesSurviveANewPreferencesOnTheSameDirectory) {
    TempDir tmp;
    QuietLog log;
    // The values cover both ends of int, and the last key has quotes and a two-byte UTF-8 letter,
    // which must come through JSON escaping unchanged.
    const IntMap saved = {
        {"level1", 1}, {"coins", -7}, {"max", INT_MAX}, {"min", INT_MIN}, {"name \"quoted\" \xC3\xA9", 3}};
    {
        // The inner scope destroys these preferences before the next ones open the folder, as the
        // end of a run would.
        Preferences prefs;
        prefs.useStorage(directoryOf(tmp), log);
        for (const auto& [key, value] : saved) prefs.setInt(key, value);
        prefs.setInt("level1", 2);
    }
    Preferences again;
    again.useStorage(directoryOf(tmp), log);
    IntMap expected = saved;
    expected["level1"] = 2;
    EXPECT_EQ(again.all(), expected);
    EXPECT_TRUE(warnings(log).empty());
}

TEST(Preferences, ABrokenFileIsOneWarningAndIsKeptAsideBeforeTheNextWriteReplacesIt) {
    struct Case {
        const char* name;
        std::string bytes;
        IntMap kept;
    };
    // Two kinds of damage: when the text as a whole is not a JSON object nothing is kept, and when
    // only some values are wrong the good keys stay. 4294967296 is 2^32, which would become 0 if
    // it were cut to 32 bits, and -2147483649 is one below the smallest int; both are dropped
    // rather than converted. An empty file counts as broken, unlike a missing one.
    const Case cases[] = {
        {"empty", "", {}},
        {"truncated", R"({"level1": 1, "lev)", {}},
        {"garbage bytes", std::string("\x00\xff\xfe\x89PNG\r\n", 9), {}},
        {"not UTF-8", "{\"a\xff\": 1}", {}},
        {"an array", "[1, 2, 3]", {}},
        {"a string value", R"({"level1": "three", "level2": 2})", {{"level2", 2}}},
        {"a fraction", R"({"level1": 1.5, "level2": 2})", {{"level2", 2}}},
        {"too big for an int", R"({"level1": 4294967296, "level2": 2, "level3": -2147483649})", {{"level2", 2}}},
        {"null, bool, object", R"({"a": null, "b": true, "c": {"d": 1}, "level2": 2})", {{"level2", 2}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir tmp;
        writeFile(tmp / "prefs.json", c.bytes);
        QuietLog log;
        Preferences prefs;
        prefs.useStorage(directoryOf(tmp), log);

        EXPECT_EQ(prefs.all(), c.kept);
        auto w = warnings(log);
        // One warning per file, not per key: the case with a null, a bool and an object has three
        // bad values and still logs a single line, which names the file's full path.
        ASSERT_EQ(w.size(), 1u);
        EXPECT_NE(w[0].find(tmp / "prefs.json"), std::string::npos) << w[0];

        // The first save after a bad load sets the broken file aside and then writes the kept
        // values with the new one. Loading alone does not have to touch the file.
        prefs.setInt("fresh", 5);
        IntMap expected = c.kept;
        expected["fresh"] = 5;
        EXPECT_EQ(intsIn(tmp / "prefs.json"), expected);
        EXPECT_EQ(readFile(tmp / "prefs.json.corrupt-1"), c.bytes) << "the broken file, kept as it was";
        // The file on disk is whole by now, so this save must make no new backup and must not
        // write over the first one.
        prefs.setInt("fresh", 6);
        EXPECT_EQ(readFile(tmp / "prefs.json.corrupt-1"), c.bytes) << "kept once, not overwritten by later saves";
        EXPECT_EQ(warnings(log).size(), 1u);
    }
}

// A broken file at each of five starts: each is kept in a backup of its own, the three
// newest at most, so a second broken file never replaces the first one's backup.
TEST(Preferences, EachBrokenFileIsKeptInANumberedBackupOfItsOwn) {
    TempDir tmp;
    const std::vector<std::string> broken = {"{1", "{2", "{3", "{4", "{5"};
    // Each pass acts out one start of the game: a broken file is found, loaded and then replaced
    // by the first save.
    for (size_t start = 0; start < broken.size(); ++start) {
        writeFile(tmp / "prefs.json", broken[start]);
        QuietLog log;
        Preferences prefs;
        prefs.useStorage(directoryOf(tmp), log);
        prefs.setInt("level", int(start));
        std::vector<std::string> kept;
        // Looks one number past the three allowed, so a fourth backup would show up. Reading
        // upwards also fixes the order: the oldest kept file must have the lowest number.
        for (int n = 1; n <= 4; ++n)
            if (fs::exists(tmp / ("prefs.json.corrupt-" + std::to_string(n))))
                kept.push_back(readFile(tmp / ("prefs.json.corrupt-" + std::to_string(n))));
        // The window holds the last three broken files up to this start. At start 1 it is "{1" and
        // "{2"; at start 3 it begins at index 1 and holds "{2", "{3" and "{4"; at start 4 it
        // begins at index 2 and ends with "{5".
        std::vector<std::string> expected(broken.begin() + long(start >= 3 ? start - 2 : 0), broken.begin() + long(start) + 1);
        EXPECT_EQ(kept, expected) << "after start " << start;
    }
}

// A file that is there but cannot be read may hold every level the child unlocked, so
// the game never replaces it: it runs on defaults, says so once and writes nothing.
// Both ways of failing hold when the tests run as root.
TEST(Preferences, AnUnreadableFileIsNeverOverwritten) {
    // A storage whose reads fail though the blob is there; it counts what is written.
    struct UnreadableStorage : MemoryStorage {
        // nullopt here while exists says true is how a storage reports a blob that is there but
        // cannot be read.
        std::optional<std::string> read(const std::string&) override { return std::nullopt; }
        bool exists(const std::string&) override { return true; }
        bool write(const std::string& name, const std::string& bytes) override {
            ++(*writes);
            return MemoryStorage::write(name, bytes);
        }
        // Points to a counter in the test, because the storage itself is moved into the
        // preferences and is out of reach afterwards. It has no default, so it must be set before
        // the first write, as is done just after the stub is made.
        int* writes;
    };
    int writes = 0;
    auto stub = std::make_unique<UnreadableStorage>();
    stub->writes = &writes;
    QuietLog log;
    Preferences prefs;
    prefs.useStorage(std::move(stub), log);
    prefs.setInt("level2", 1);
    prefs.setInt("level3", 1);
    EXPECT_EQ(prefs.getInt("level2"), 1) << "the run goes on with the values in memory";
    // Two values were set and neither caused a write, since a save could destroy what the
    // unreadable blob holds.
    EXPECT_EQ(writes, 0);
    ASSERT_EQ(warnings(log).size(), 1u);
    EXPECT_NE(warnings(log)[0].find("saves nothing"), std::string::npos) << warnings(log)[0];

    TempDir tmp;
    // The same situation on a real disk. A directory under the file's name cannot be read as a
    // file by any user, whereas a file without read permission would still open for root.
    fs::create_directory(tmp / "prefs.json");
    writeFile(tmp / "prefs.json/inside", "a child's file");
    QuietLog dirLog;
    Preferences blocked;
    blocked.useStorage(directoryOf(tmp), dirLog);
    blocked.setInt("level1", 1);
    EXPECT_TRUE(fs::is_directory(tmp / "prefs.json"));
    // A directory can be renamed, so the code could have moved it aside as a backup. The exact
    // list shows that it stayed under its own name.
    EXPECT_EQ(entries(tmp.path()), std::set<std::string>{"prefs.json"}) << "no temporary, no copy";
    EXPECT_EQ(warnings(dirLog).size(), 1u);
}

// A FIFO under the file's name would block a plain open for ever, in every mode.
TEST(Preferences, AFifoInThePlaceOfAFileIsUnreadableNotAHang) {
    TempDir tmp;
    // Opening a FIFO for reading waits until some process opens it for writing, and here none
    // does. A reader that did not check the kind of file first would stop the test run instead of
    // failing it.
    ASSERT_EQ(::mkfifo((tmp / "prefs.json").c_str(), 0600), 0);
    ASSERT_EQ(::mkfifo((tmp / "settings.json").c_str(), 0600), 0);
    QuietLog log;
    Preferences prefs;
    prefs.useStorage(directoryOf(tmp), log);
    Settings settings(log);
    DirectoryStorage storage(tmp.path());
    // The two ways settings are read, through a storage and by path, are both tried on the same
    // FIFO. With the preferences above that makes three readers and the three warnings counted
    // below.
    settings.load(storage);
    settings.loadFile(tmp / "settings.json");
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_EQ(settings.getString("app.packageId"), "com.sparklesalon.game");
    EXPECT_EQ(warnings(log).size(), 3u);
}

// What a killed write leaves (a hidden temporary beside the file) is removed at start;
// files that only look similar are not.
TEST(Preferences, TemporariesOfWritesCutShortAreClearedAtStart) {
    TempDir tmp;
    writeFile(tmp / "prefs.json", R"({"level2": 1})");
    // A temporary is recognised by its leading dot, the blob's name, a dot and six letters or
    // digits. The album name shows that the clearing covers the whole folder, not only the file
    // the preferences use.
    for (const char* name : {".prefs.json.a1B2c3", ".prefs.json.ZZZZZZ", ".album-3.png.x9y8z7"}) writeFile(tmp / name, "{\"lev");
    // Each name misses the pattern in one way, such as a suffix of three or seven characters
    // instead of six, or no leading dot, and so must survive.
    const std::set<std::string> others = {".prefs.json.abc", "prefs.json.a1B2c3", ".prefs.json.a1B2c3x", ".hidden", "notes.txt"};
    for (const std::string& name : others) writeFile(tmp / name, "keep");
    QuietLog log;
    Preferences prefs;
    // The clearing happens inside this call, before any value is set.
    prefs.useStorage(directoryOf(tmp), log);
    EXPECT_EQ(prefs.getInt("level2"), 1);
    std::set<std::string> expected = others;
    expected.insert("prefs.json");
    EXPECT_EQ(entries(tmp.path()), expected);
    EXPECT_TRUE(log.contains("removed 3 temporary file(s)"));
}

// A folder that cannot be written (here: its place is taken by a file) keeps the values
// in memory; the failure is reported once, and the values are written as soon as the
// way is clear again.
TEST(Preferences, AFailedWriteIsReportedOnceAndTheValuesStayInMemory) {
    TempDir tmp;
    // A regular file stands where the storage's folder should be, so the folder can be neither
    // read nor created until the file is removed.
    writeFile(tmp / "data", "in the way");
    QuietLog log;
    Preferences prefs;
    prefs.useStorage(std::make_unique<DirectoryStorage>(tmp / "data"), log);
    EXPECT_TRUE(prefs.all().empty());
    EXPECT_TRUE(warnings(log).empty()) << "nothing stored yet is no problem";

    prefs.setInt("level1", 1);
    // This save fails like the one before it but adds no second warning, as the count below
    // checks.
    prefs.setInt("level2", 1);
    EXPECT_EQ(prefs.getInt("level1"), 1);
    ASSERT_EQ(warnings(log).size(), 1u);
    EXPECT_NE(warnings(log)[0].find("cannot be written"), std::string::npos);
    EXPECT_NE(warnings(log)[0].find(tmp / "data/prefs.json"), std::string::npos);

    fs::remove(tmp / "data");
    prefs.setInt("level2", 1);  // unchanged, but the file is behind: written now
    // level1 is there too although only level2 was set again: a save writes the whole map, so one
    // that works makes up for all those that failed.
    EXPECT_EQ(intsIn(tmp / "data/prefs.json"), (IntMap{{"level1", 1}, {"level2", 1}}));
    EXPECT_EQ(warnings(log).size(), 1u);
}

// A child process rewrites the file as fast as it can and is killed at varying moments.
// Whenever the parent looks (while the child runs and after the kill) the file is whole:
// it parses, keeps every other key, and holds a counter the child wrote.
TEST(Preferences, AKillDuringWritesNeverLeavesAHalfFile) {
    TempDir tmp;
    const int kPadding = 300;
    // The padding makes the file long, so that a partial write would be easier to catch, and each
    // value is tied to its key (pad3 holds 21) so that lost or mixed-up content shows as well.
    json initial = json::object();
    for (int k = 0; k < kPadding; ++k) initial["pad" + std::to_string(k)] = k * 7;
    initial["counter"] = 0;
    ASSERT_TRUE(DirectoryStorage(tmp.path()).write("prefs.json", initial.dump()));

    // Parses with exceptions turned off, so broken text gives a value that is not an object and
    // becomes a readable failure instead of a throw. The default of -1 cannot be mistaken for
    // stored data, as the pads and the counter are zero or more. atLeast is the lowest counter
    // accepted at that moment.
    auto check = [&](const std::string& bytes, int atLeast) {
        json doc = json::parse(bytes, nullptr, false);
        if (!doc.is_object()) return ::testing::AssertionFailure() << "unparsable: " << bytes.size() << " bytes";
        for (int k = 0; k < kPadding; ++k)
            if (doc.value("pad" + std::to_string(k), -1) != k * 7)
                return ::testing::AssertionFailure() << "pad" << k << " lost";
        if (doc.value("counter", -1) < atLeast)
            return ::testing::AssertionFailure() << "counter " << doc.value("counter", -1) << " < " << atLeast;
        return ::testing::AssertionSuccess();
    };

    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        // Each round counts from its own million: 1000000 in round 0, 2000000 in round 1. A
        // counter at or above the base shows that this round's child wrote it, as long as no
        // earlier child managed a million writes.
        const int base = (round + 1) * 1000000;
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            // The child must not fall back into gtest's code, where it would run the rest of the
            // tests as a second process. So every exception is caught, and _exit leaves without
            // running destructors, which would delete the parent's temporary folder.
            try {
                Log log;
                log.setEcho(false);
                Preferences prefs;
                prefs.useStorage(std::make_unique<DirectoryStorage>(tmp.path()), log);
                for (int i = 0;; ++i) prefs.setInt("counter", base + i);
            } catch (...) {
            }
            ::_exit(1);
        }
        // A failed assertion below leaves the round early: the writer must not outlive it.
        struct Reaper {
            // Zero or less means there is nothing left to kill.
            pid_t pid;
            // The early return matters: kill with pid 0 would signal the test's whole process
            // group. The waitpid after the kill collects the child, so that it does not stay
            // behind as a zombie.
            ~Reaper() {
                if (pid <= 0) return;
                ::kill(pid, SIGKILL);
                ::waitpid(pid, nullptr, 0);
            }
        } reaper{child};
        // Wait until the child has written at least once, checking every look.
        bool started = false;
        // At 200 microseconds a look, 20000 looks give the child at least 4 seconds to start
        // before the test gives up.
        for (int look = 0; look < 20000 && !started; ++look) {
            std::string bytes = readFile(tmp / "prefs.json");
            // The limit is 0 and not the base, because until the child's first write the file
            // still holds the counter of an earlier round, or the initial 0. This check also makes
            // the parse on the next line sure to succeed.
            ASSERT_TRUE(check(bytes, 0));
            started = json::parse(bytes).value("counter", 0) >= base;
            if (!started) std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        ASSERT_TRUE(started) << "the writer never wrote";
        // Moves the kill by 137 microseconds a round, from 0 up to 1507 in the last one, so that
        // it falls at different points of a write.
        std::this_thread::sleep_for(std::chrono::microseconds(137 * round));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        // The child has been collected and its process number may be given to another process, so
        // the reaper must not signal it any more.
        reaper.pid = 0;
        // A child that stopped on its own, for example through the catch above, would have exited
        // normally. Only a death by signal shows that it was still writing when it was killed.
        ASSERT_TRUE(WIFSIGNALED(status));

        EXPECT_TRUE(check(readFile(tmp / "prefs.json"), base));
        QuietLog log;
        Preferences reader;
        // Opens the folder as the next start of the game would. The load must find nothing to
        // complain about, even if the kill left a temporary beside the file.
        reader.useStorage(directoryOf(tmp), log);
        EXPECT_GE(reader.getInt("counter"), base);
        EXPECT_TRUE(warnings(log).empty());
    }
}

// A thousand times: a child process (the game's preferences on the same folder) sets
// eight values one after another and is killed at a random moment, from before its
// first write to after its last. Each value is then the old one or the new one, the
// values changed in the order they were set, nothing else was touched, and the next
// start leaves no temporary behind.
TEST(Preferences, AThousandKillsDuringWritesLeaveEveryValueOldOrNew) {
    TempDir tmp;
    const int kSlots = 8, kPadding = 200, kKills = 1000;
    auto slot = [](int i) { return "slot" + std::to_string(i); };
    json initial = json::object();
    for (int k = 0; k < kPadding; ++k) initial["pad" + std::to_string(k)] = k * 7;
    for (int i = 0; i < kSlots; ++i) initial[slot(i)] = 0;
    ASSERT_TRUE(DirectoryStorage(tmp.path()).write("prefs.json", initial.dump()));

    // A fixed seed makes the sequence of delays the same on each run; where a kill lands still
    // depends on how the system schedules the child.
    std::mt19937 random(19);
    IntMap before = initial.get<IntMap>();
    int cutMidway = 0, temporariesLeft = 0;
    // Rounds start at 1 because the slots start at 0. The round's number is larger than any value
    // written before it, so a slot equal to it was surely set by this round's child.
    for (int round = 1; round <= kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const int delayMicros = std::uniform_int_distribution<int>(0, 4000)(random);
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            Log log;
            log.setEcho(false);
            Preferences prefs;
            prefs.useStorage(std::make_unique<DirectoryStorage>(tmp.path()), log);
            // Each setInt saves the file, so the kill can fall between two of these values or
            // inside one save. When all are done the child waits in pause, so that a late kill
            // still finds it there.
            for (int i = 0; i < kSlots; ++i) prefs.setInt(slot(i), round);
            ::pause();
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);

        // Counted before the preferences are opened below, since opening them clears the
        // temporaries. Each comparison adds 0 or 1.
        for (const std::string& name : entries(tmp.path())) temporariesLeft += name.rfind(".prefs.json.", 0) == 0;
        QuietLog log;
        Preferences reader;
        reader.useStorage(directoryOf(tmp), log);
        ASSERT_TRUE(warnings(log).empty()) << warnings(log)[0];
        EXPECT_EQ(entries(tmp.path()), std::set<std::string>{"prefs.json"});
        IntMap after = reader.all();
        // With equal sizes, and every slot and pad looked up below, no key can have been lost or
        // added.
        ASSERT_EQ(after.size(), before.size());
        int changed = 0;
        for (int i = 0; i < kSlots; ++i) {
            int value = after[slot(i)];
            // The old value is the one read after the previous kill, not necessarily 0 or the last
            // round's number: a slot that several children did not reach keeps the number of an
            // earlier round.
            ASSERT_TRUE(value == before[slot(i)] || value == round) << slot(i) << " = " << value;
            if (value == round) {
                // changed counts the new slots so far, so it equals i only while there is no gap.
                // If slots 0 to 2 are new and slot 3 is old, changed stays at 3, and a new slot 4
                // would compare 3 with 4 and fail.
                ASSERT_EQ(changed, i) << "set in order, so only a first run of slots is new";
                ++changed;
            }
        }
        for (int k = 0; k < kPadding; ++k) ASSERT_EQ(after["pad" + std::to_string(k)], k * 7);
        // Counts the rounds in which between one and seven of the eight slots were new, that is,
        // where the kill came partway through the sequence.
        cutMidway += changed > 0 && changed < kSlots;
        before = after;
    }
    // Printed and not asserted, because both counts depend on timing. A maintainer can see from
    // them whether the kills still hit the interesting moments; if the middle count falls to 0,
    // the delay range no longer fits the speed of the writes.
    std::printf("kills survived: %d; cut between two values: %d; temporaries left by a kill: %d\n", kKills, cutMidway,
                temporariesLeft);
}

// --- Settings ------------------------------------------------------------------------------

namespace {

// The default also sets the type a file's value must have. The 3 makes test.count a whole-number
// setting that refuses 2.5, while 1.5 lets test.delay take any number a float can hold.
const std::vector<SettingSpec> kTestTable = {
    {"test.text", "plain"},
    {"test.delay", 1.5},
    {"test.count", 3},
    {"test.on", false},
};

// The log has to stay declared before the settings: members are built in that order, and the
// settings are constructed with the log.
struct SettingsFixture {
    QuietLog log;
    Settings settings{log};
    MemoryStorage storage;
    // Declared here, before any test can call load, because a key declared after loading is itself
    // reported and would upset the warning counts.
    SettingsFixture() { settings.declare(kTestTable); }
    // Returns void because gtest's ASSERT macros need that. A failed ASSERT here leaves only this
    // function, and the calling test goes on.
    void load(const std::string& file) {
        ASSERT_TRUE(storage.write("settings.json", file));
        settings.load(storage);
    }
};

}  // namespace

TEST(Settings, BuiltInDefaultsWithoutAFile) {
    SettingsFixture f;
    f.settings.load(f.storage);
    EXPECT_EQ(f.settings.getString("app.packageId"), "com.sparklesalon.game");
    EXPECT_EQ(f.settings.getString("store.rateUrl"), "https://play.example.com/store/apps/details?id=");
    EXPECT_EQ(f.settings.getString("store.moreGamesUrl"), "");
    EXPECT_EQ(f.settings.getString("test.text"), "plain");
    EXPECT_EQ(f.settings.getNumber("test.delay"), 1.5);
    // A whole-number setting is read through getNumber like any other number and comes back as a
    // double.
    EXPECT_EQ(f.settings.getNumber("test.count"), 3.0);
    EXPECT_FALSE(f.settings.getBool("test.on"));
    EXPECT_TRUE(warnings(f.log).empty());
}

TEST(Settings, AFileOverridesWhatIsValidAndWarnsOnceForEachProblem) {
    struct Case {
        const char* name;
        std::string file;
        std::string text;
        double delay;
        bool on;
        std::vector<std::string> warned;  // one warning per entry, containing it
    };
    // A wrong value costs only its own key, but text that is not a JSON object costs everything:
    // in the truncated case test.text was complete before the cut and still goes back to "plain".
    // A whole 2 is accepted for the fractional test.delay. The nested case gives one warning, for
    // the key 'test', because setting names are flat strings with a dot in them.
    const Case cases[] = {
        {"every type", R"({"test.text": "fancy", "test.delay": 2, "test.on": true, "app.packageId": "x.y"})",
         "fancy", 2, true, {}},
        {"a number as text", R"({"test.delay": "soon", "test.text": "fancy"})", "fancy", 1.5, false,
         {"'test.delay'"}},
        {"a number for a bool", R"({"test.on": 1, "test.delay": 0.25})", "plain", 0.25, false, {"'test.on'"}},
        {"a bool for text", R"({"test.text": true})", "plain", 1.5, false, {"'test.text'"}},
        {"null", R"({"test.text": null})", "plain", 1.5, false, {"'test.text'"}},
        {"an unknown key", R"({"test.colour": "red", "test.on": true})", "plain", 1.5, true, {"'test.colour'"}},
        {"two problems", R"({"test.colour": "red", "test.on": "yes"})", "plain", 1.5, false,
         {"'test.colour'", "'test.on'"}},
        {"nested instead of flat", R"({"test": {"text": "fancy"}})", "plain", 1.5, false, {"'test'"}},
        {"truncated", R"({"test.text": "fancy", "test.on": tr)", "plain", 1.5, false, {"not a JSON object"}},
        {"an array", R"(["test.text", "fancy"])", "plain", 1.5, false, {"not a JSON object"}},
        {"garbage", std::string("\xff\xfe\x00garbage", 10), "plain", 1.5, false, {"not a JSON object"}},
        {"empty", "", "plain", 1.5, false, {"not a JSON object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f;
        f.load(c.file);
        EXPECT_EQ(f.settings.getString("test.text"), c.text);
        EXPECT_EQ(f.settings.getNumber("test.delay"), c.delay);
        EXPECT_EQ(f.settings.getBool("test.on"), c.on);
        auto w = warnings(f.log);
        // ASSERT, because the loop uses the same index for both lists and would run past the end
        // of c.warned if there were more warnings than expected.
        ASSERT_EQ(w.size(), c.warned.size());
        for (size_t i = 0; i < w.size(); ++i) {
            EXPECT_NE(w[i].find(c.warned[i]), std::string::npos) << w[i];
            EXPECT_NE(w[i].find("memory:settings.json"), std::string::npos) << w[i];
        }
    }
}

// A number the game cannot convert (to int for a whole setting, to float otherwise) or
// the parser cannot hold costs only its own key, named in the warning.
TEST(Settings, NumbersOutOfRangeAreReportedByKeyAndTheRestIsKept) {
    struct Case {
        const char* name;
        std::string file;
        double count;
        double delay;
        std::vector<std::string> warned;
    };
    // Three limits meet here. 2147483648 is one past the largest int. -1e300 fits a double but not
    // a float, while 1e30 fits both. 1e400 does not even fit a double, so its warning quotes the
    // text from the file. A number deep inside a value is reported under its top-level key,
    // 'test.x'. In the last case the truncation still discards the file, so test.count stays 3 and
    // not 7.
    const Case cases[] = {
        {"in range", R"({"test.count": -2147483648, "test.delay": 1e30})", -2147483648.0, 1e30, {}},
        {"huge for an int", R"({"test.count": 1e308, "test.delay": 2})", 3, 2, {"'test.count' should be a whole number"}},
        {"just past int", R"({"test.count": 2147483648})", 3, 1.5, {"'test.count' should be a whole number"}},
        {"huge unsigned", R"({"test.count": 18446744073709551615})", 3, 1.5, {"'test.count' should be a whole number"}},
        {"a fraction for a whole", R"({"test.count": 2.5})", 3, 1.5, {"'test.count' should be a whole number"}},
        {"huge for a float", R"({"test.delay": -1e300, "test.count": 7})", 7, 1.5, {"'test.delay' is too large"}},
        {"beyond a double", R"({"test.delay": 1e400, "test.count": 7, "test.text": "kept"})", 7, 1.5,
         {"'test.delay' is a number too large to use (1e400)"}},
        {"two beyond", R"({"test.count": -1e999, "test.delay": 1E+400, "test.on": true})", 3, 1.5,
         {"'test.count' is a number too large", "'test.delay' is a number too large"}},
        {"beyond, nested", R"({"test.delay": 0.5, "test.x": [1, {"y": 1e400}]})", 3, 0.5, {"'test.x' is a number too large"}},
        {"beyond, then truncated", R"({"test.delay": 1e400, "test.count": 7)", 3, 1.5,
         {"'test.delay' is a number too large", "not a JSON object"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f;
        f.load(c.file);
        EXPECT_EQ(f.settings.getNumber("test.count"), c.count);
        EXPECT_EQ(f.settings.getNumber("test.delay"), c.delay);
        auto w = warnings(f.log);
        ASSERT_EQ(w.size(), c.warned.size()) << (w.empty() ? "" : w[0]);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NE(w[i].find(c.warned[i]), std::string::npos) << w[i];
    }
    SettingsFixture kept;
    // JSON text with a number beyond a double must not be treated as a broken file: the keys on
    // both sides of it still take effect.
    kept.load(R"({"test.delay": 1e400, "test.text": "fancy", "test.on": true})");
    EXPECT_EQ(kept.settings.getString("test.text"), "fancy");
    EXPECT_TRUE(kept.settings.getBool("test.on"));
}

// A setting with a safe side (the ad profile's families) takes it whenever the file is
// there but its word on the key cannot be trusted; a missing file or key keeps the
// default. A key written twice is reported; the last one holds where there is no safe side.
TEST(Settings, ASettingWithASafeSideTakesItWhenTheFileCannotBeTrusted) {
    struct Case {
        const char* name;
        std::optional<std::string> file;  // none: no file at all
        std::string mode;
        std::string text;
        std::vector<std::string> warned;
    };
    // The trailing comma breaks the whole file, so test.mode becomes "guarded" although the text
    // says "open", and test.text returns to its default. Two equal entries do not conflict, so
    // "open" holds. Two different ones give "guarded" for test.mode, while test.text, declared
    // without such a value, takes the last.
    const Case cases[] = {
        {"no file", std::nullopt, "open", "plain", {}},
        {"not named", R"({"test.text": "fancy"})", "open", "fancy", {}},
        {"named", R"({"test.mode": "guarded"})", "guarded", "plain", {}},
        {"a trailing comma", R"({"test.mode": "open", "test.text": "fancy",})", "guarded", "plain",
         {"not a JSON object; using the built-in defaults, and to be safe 'guarded' for 'test.mode'"}},
        {"a number", R"({"test.mode": 0, "test.text": "fancy"})", "guarded", "fancy",
         {"'test.mode' should be a string; using 'guarded' to be safe"}},
        {"beyond a double", R"({"test.mode": 1e999})", "guarded", "plain", {"'test.mode' is a number too large"}},
        {"twice alike", R"({"test.mode": "open", "test.mode": "open"})", "open", "plain",
         {"'test.mode' is written 2 times; the last one holds"}},
        {"twice unlike", R"({"test.mode": "guarded", "test.text": "fancy", "test.mode": "open"})", "guarded", "fancy",
         {"'test.mode' is written 2 times with different values; using 'guarded' to be safe"}},
        {"text twice unlike", R"({"test.text": "fancy", "test.text": "plainer"})", "open", "plainer",
         {"'test.text' is written 2 times with different values; the last one holds"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SettingsFixture f;
        // The third value is the one the key takes when the file's word on it cannot be used; the
        // second is the ordinary default. It is declared before load, which only then can apply
        // the file to it.
        f.settings.declare({{"test.mode", "open", "guarded"}});
        // Without a file nothing is written at all, since an empty file would count as a broken
        // one and give "guarded".
        if (c.file) {
            ASSERT_TRUE(f.storage.write("settings.json", *c.file));
        }
        f.settings.load(f.storage);
        EXPECT_EQ(f.settings.getString("test.mode"), c.mode);
        EXPECT_EQ(f.settings.getString("test.text"), c.text);
        auto w = warnings(f.log);
        ASSERT_EQ(w.size(), c.warned.size()) << (w.empty() ? "" : w[0]);
        for (size_t i = 0; i < w.size(); ++i) EXPECT_NE(w[i].find(c.warned[i]), std::string::npos) << w[i];
    }
}

TEST(Settings, UnknownKeysAreNamedTwentyTimesThenCounted) {
    json file = json::object();
    // 35 unknown keys make 20 warnings by name and one that counts the other 15, so 21 in all. The
    // object keeps its keys sorted, which puts typo0 first.
    for (int k = 0; k < 35; ++k) file["typo" + std::to_string(k)] = k;
    file["test.on"] = true;
    SettingsFixture f;
    f.load(file.dump());
    EXPECT_TRUE(f.settings.getBool("test.on"));
    auto w = warnings(f.log);
    ASSERT_EQ(w.size(), 21u);
    EXPECT_NE(w[0].find("unknown key 'typo0'"), std::string::npos) << w[0];
    EXPECT_NE(w[20].find("15 more unknown keys ignored"), std::string::npos) << w[20];
}

TEST(Settings, ReloadingStartsFromTheDefaults) {
    SettingsFixture f;
    f.load(R"({"test.text": "fancy", "test.on": true})");
    // A storage with no file in it. The second load must forget "fancy" and true instead of
    // leaving them from the first.
    MemoryStorage empty;
    f.settings.load(empty);
    EXPECT_EQ(f.settings.getString("test.text"), "plain");
    EXPECT_FALSE(f.settings.getBool("test.on"));
}

TEST(Settings, AFileNamedOnTheCommandLine) {
    TempDir tmp;
    writeFile(tmp / "mine.json", R"({"test.text": "from file"})");
    fs::create_directory(tmp / "dir.json");
    SettingsFixture f;
    f.settings.loadFile(tmp / "mine.json");
    EXPECT_EQ(f.settings.getString("test.text"), "from file");
    EXPECT_TRUE(warnings(f.log).empty());

    // A file that is there but cannot be read is not trusted; a missing one keeps the defaults.
    for (const auto& [bad, mode] : {std::pair{tmp / "missing.json", "open"}, std::pair{tmp / "dir.json", "guarded"}}) {
        SCOPED_TRACE(bad);
        SettingsFixture g;
        g.settings.declare({{"test.mode", "open", "guarded"}});
        g.settings.loadFile(bad);
        EXPECT_EQ(g.settings.getString("test.text"), "plain");
        EXPECT_EQ(g.settings.getString("test.mode"), mode);
        // A file named by path is reported when it is missing, whereas load stays silent about a
        // storage that has none. The two bad paths differ in their result: the missing file leaves
        // the default "open", and the directory gives "guarded".
        ASSERT_EQ(warnings(g.log).size(), 1u);
        EXPECT_NE(warnings(g.log)[0].find(bad), std::string::npos);
    }
}

// Misuse by code is reported once per key (a script may ask every frame) and answered
// with an empty value.
TEST(Settings, AskingForAnUndeclaredKeyOrTheWrongTypeIsReportedOnce) {
    SettingsFixture f;
    f.settings.load(f.storage);
    // Three frames with four wrong requests each are twelve calls, yet only four warnings are
    // expected, one for each key.
    for (int frame = 0; frame < 3; ++frame) {
        EXPECT_EQ(f.settings.getString("ads.unitId"), "");
        EXPECT_EQ(f.settings.getNumber("test.text"), 0.0);
        EXPECT_FALSE(f.settings.getBool("test.delay"));
        EXPECT_EQ(f.settings.getString("test.on"), "");
    }
    auto w = warnings(f.log);
    ASSERT_EQ(w.size(), 4u);
    EXPECT_NE(w[0].find("'ads.unitId' is not a declared setting"), std::string::npos) << w[0];
    EXPECT_NE(w[1].find("'test.text' is a string"), std::string::npos) << w[1];
}

TEST(Settings, ADeclarationTooLateOrTwiceIsReported) {
    QuietLog log;
    Settings settings(log);
    MemoryStorage storage;
    ASSERT_TRUE(storage.write("settings.json", R"({"app.packageId": "x.y"})"));
    settings.load(storage);
    // Both declarations come after load. The late key still works with its default, and the second
    // declaration of app.packageId changes neither its type nor the value "x.y" already loaded.
    settings.declare({{"late.key", 2}, {"app.packageId", true}});
    EXPECT_EQ(settings.getNumber("late.key"), 2.0);
    EXPECT_EQ(settings.getString("app.packageId"), "x.y");
    auto w = warnings(log);
    ASSERT_EQ(w.size(), 2u);
    EXPECT_NE(w[0].find("'late.key' was declared after"), std::string::npos) << w[0];
    EXPECT_NE(w[1].find("'app.packageId' is declared twice"), std::string::npos) << w[1];
}

// --- Platform ------------------------------------------------------------------------------

TEST(Platform, LogOnlyRecordsAndLogsTheUrl) {
    QuietLog log;
    Settings settings(log);
    // No mode is set, so this shows that a new platform only records addresses. Tests depend on
    // that: openUrl below starts no program.
    Platform platform(settings, log);
    EXPECT_EQ(platform.mode(), PlatformMode::LogOnly);
    EXPECT_EQ(platform.packageId(), "com.sparklesalon.game");
    platform.openUrl(platform.rateUrl());
    EXPECT_EQ(platform.openedUrls(),
              (std::vector<std::string>{"https://play.example.com/store/apps/details?id=com.sparklesalon.game"}));
    EXPECT_TRUE(log.contains("open url: https://play.example.com/store/apps/details?id=com.sparklesalon.game"));
    EXPECT_TRUE(warnings(log).empty());

    EXPECT_FALSE(platform.quitRequested());
    // Only raises a flag that the caller asks for through quitRequested; the process goes on.
    platform.requestQuit();
    EXPECT_TRUE(platform.quitRequested());
}

TEST(Platform, ThePackageIdComesFromSettingsAndIsEncodedIntoTheStoreAddress) {
    QuietLog log;
    Settings settings(log);
    MemoryStorage storage;
    // The id has characters with a meaning in an address: left as they are, & would start a new
    // parameter and # would cut off the rest as a fragment. They become %26 and %23, and the space
    // %20, while the store address in front is used as it stands.
    ASSERT_TRUE(storage.write("settings.json", R"({"app.packageId": "com.x&rate=5 #top", "store.rateUrl": "http://s/?id="})"));
    settings.load(storage);
    Platform platform(settings, log);
    EXPECT_EQ(platform.packageId(), "com.x&rate=5 #top");
    EXPECT_EQ(platform.rateUrl(), "http://s/?id=com.x%26rate%3D5%20%23top");
}

// Refused in both modes, so what tests see in LogOnly is what a player gets; in System
// mode the refusal comes before any process is started.
TEST(Platform, OnlyWebAddressesAreOpened) {
    struct Case {
        std::string url;
        bool opened;
    };
    const Case cases[] = {
        {"https://example.com/a?b=c", true},
        {"HTTP://example.com", true},
        {"http://x", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"ftp://example.com", false},
        {"mailto:a@example.com", false},
        {"--help", false},
        {"", false},
        {"https://", false},
        {"http:///etc/passwd", false},
        {"https//example.com", false},
        {" https://example.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nsecond line", false},
        {"https://ex\xC3\xA4mple.com", false},
        // A host name is required; a user name or a port that is not a number is refused.
        {"https://?", false},
        {"https://#top", false},
        {"https://@evil.example", false},
        {"https://ann@evil.example/", false},
        {"https://:80", false},
        {"https://example.com:80/x", true},
        {"https://example.com:/x", false},
        {"https://example.com:8o", false},
        {"https://.example.com", false},
        {"https://example..com", false},
        {"https://example.com.", false},
        {"https://example.-com", false},
        {"https://example.com:65535", true},
        {"https://example.com:99999", false},
        {"https://example.com:0", false},
        {"https://exa_mple.com", false},
        {"https://[::1]/", false},
        {"https://example.com/?q=" + std::string(2048 - 23, 'a'), true},
        {"https://example.com/?q=" + std::string(2048 - 22, 'a'), false},
    };
    for (PlatformMode mode : {PlatformMode::LogOnly, PlatformMode::System}) {
        for (const Case& c : cases) {
            if (mode == PlatformMode::System && c.opened) continue;  // never start a browser here
            SCOPED_TRACE("'" + c.url + "' in mode " + std::to_string(static_cast<int>(mode)));
            // A new log and platform for each address, so that the counts below belong to this one
            // alone.
            QuietLog log;
            Settings settings(log);
            Platform platform(settings, log);
            platform.setMode(mode);
            platform.openUrl(c.url);
            EXPECT_EQ(platform.openedUrls().size(), c.opened ? 1u : 0u);
            EXPECT_EQ(warnings(log).size(), c.opened ? 0u : 1u);
            EXPECT_EQ(log.all().size(), 1u);  // a refused address is still one line
        }
    }
}

TEST(Platform, PercentEncodeKeepsOnlyUnreservedCharacters) {
    // Encoding goes byte by byte, so the two bytes of an accented letter give two escapes, and a
    // NUL inside the text becomes %00 instead of ending it. The percent sign is encoded too, so
    // encoding a text twice changes it twice.
    const std::pair<std::string, std::string> cases[] = {
        {"", ""},
        {"AZaz09-._~", "AZaz09-._~"},
        {"a b", "a%20b"},
        {"a+b&c=d?e#f/g", "a%2Bb%26c%3Dd%3Fe%23f%2Fg"},
        {"100%", "100%25"},
        {"caf\xC3\xA9", "caf%C3%A9"},
        {std::string("nul\0end", 7), "nul%00end"},
        {"\x7F\xFF", "%7F%FF"},
        {"'\"<>\\", "%27%22%3C%3E%5C"},
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(percentEncode(in), out) << in;
}

// The opener gets the address as exactly one argument, uninterpreted: nothing in it
// reaches a shell. A stand-in opener script records what it was given.
TEST(Platform, TheOpenerReceivesTheUrlAsOneArgument) {
    TempDir tmp;
    const std::string opener = tmp / "opener";
    // Writes the number of arguments and then the first one to a file named args beside the
    // script. A split address would show as a count above 1.
    writeFile(opener, "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"$(dirname \"$0\")/args\"\n");
    ::chmod(opener.c_str(), 0755);
    // If a shell read this, the semicolon or the $( ) would create the file shell-ran. The address
    // has a space, which Platform::openUrl refuses, so the test calls the opener function
    // directly.
    const std::string url = "https://x.example/?q=a b;touch " + (tmp / "shell-ran") + "&r=$(touch " +
                            (tmp / "shell-ran") + ")`id`";
    std::string error;
    int pid = spawnUrlOpener(opener, url, error);
    ASSERT_GT(pid, 0) << error;
    int status = 0;
    // The caller has to collect the process that was started. Waiting here also makes sure that
    // args is completely written before it is read.
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(readFile(tmp / "args"), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(tmp / "shell-ran"));
}

TEST(Platform, AMissingOpenerIsAnErrorNotACrash) {
    std::string error;
    // The failure must come back to the caller as -1 with the program's name in the error text,
    // rather than as the number of a process that could not run it.
    EXPECT_EQ(spawnUrlOpener("salon-no-such-opener", "https://example.com", error), -1);
    EXPECT_NE(error.find("salon-no-such-opener"), std::string::npos) << error;
}
