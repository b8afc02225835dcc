/*
 * Reads album.json into an Index and writes it back. The parser calls Reader for each value, and a
 * callback that returns false ends the parse with its reason in problem. read turns the outcome
 * into one of four states, and only Whole carries entries.
 */
#include "game/family/album_index.h"

#include <climits>

#include <nlohmann/json.hpp>

#include "game/family/album_files.h"

namespace game::album_index {

namespace {

using nlohmann::json;

// Takes "next" and the names under "photos" as the parser meets them; anything of
// another shape (nesting below the list, a name that is not text, too many names) ends
// the parse, so no input costs more than one pass over a bounded file.
class Reader : public nlohmann::json_sax<json> {
public:
    explicit Reader(size_t maxEntries) : maxEntries_(maxEntries) {}

    bool null() override { return scalar("null"); }
    bool boolean(bool) override { return scalar("true or false"); }
    bool number_integer(number_integer_t n) override { return number(n); }
    // Clamped first, since a value above LLONG_MAX could turn negative in the cast. The clamped
    // value is out of range for next, so it is ignored.
    bool number_unsigned(number_unsigned_t n) override { return number(n <= LLONG_MAX ? (long long)n : LLONG_MAX); }
    bool number_float(number_float_t, const string_t&) override { return scalar("a fraction"); }
    bool binary(binary_t&) override { return scalar("binary"); }
    bool string(string_t& s) override {
        if (depth_ == 2 && inPhotos_) {
            // Tested before the name is stored: with a limit of 60, the 61st name ends the parse.
            if (index.photos.size() >= maxEntries_) return fail("lists more than " + std::to_string(maxEntries_) + " pictures");
            index.photos.push_back(s);
            return true;
        }
        return scalar("text");
    }
    bool start_object(std::size_t) override {
        if (depth_ != 0) return fail("holds an object inside it");
        ++depth_;
        return true;
    }
    bool end_object() override { return --depth_, true; }
    bool start_array(std::size_t) override {
        // Only a list directly under "photos" in the outer object passes, so depth 2 always means
        // inside that list. A repeated "photos" key adds to the same entries and shares their
        // limit.
        if (depth_ != 1 || key_ != "photos") return fail("holds a list where none belongs");
        inPhotos_ = true, sawPhotos_ = true;
        ++depth_;
        return true;
    }
    bool end_array() override { return inPhotos_ = false, --depth_, true; }
    bool key(string_t& k) override {
        key_ = k;
        return true;
    }
    bool parse_error(std::size_t, const std::string&, const nlohmann::detail::exception&) override {
        if (problem.empty()) problem = "is not JSON (cut short or mistyped)";
        return false;
    }

    Index index;
    std::string problem;
    bool sawPhotos() const { return sawPhotos_; }

private:
    bool number(long long n) {
        if (depth_ == 1 && key_ == "next") {
            // An out-of-range number such as 0 leaves next empty without breaking the index; the
            // album then works the number out from its folder.
            if (n >= 1 && n <= album_files::kLastNumber) index.next = int(n);
            return true;
        }
        return scalar("a number");
    }
    // Other keys' plain values are let be; only the list's entries must be names.
    bool scalar(const char* what) {
        if (depth_ == 2) return fail(std::string("lists ") + what + " among its pictures");
        if (depth_ == 0) return fail("is not an object");
        return true;
    }
    bool fail(const std::string& why) {
        if (problem.empty()) problem = why;
        return false;
    }

    size_t maxEntries_;
    // 0 is outside the object, 1 inside it, 2 inside the list of photos.
    int depth_ = 0;
    bool inPhotos_ = false, sawPhotos_ = false;
    std::string key_;
};

}  // namespace

Read read(engine::Storage& files, size_t maxEntries) {
    Read result;
    if (!files.exists(kName)) return result;
    std::optional<std::string> bytes = files.readAtMost(kName, kMaxBytes);
    if (!bytes) {
        result.state = Read::State::Unreadable;
        return result;
    }
    // Broken is assumed from here on, so an early return needs only its problem; Whole is set
    // after the last check.
    result.state = Read::State::Broken;
    if (bytes->size() > kMaxBytes) {
        result.problem = "is larger than any index the game writes";
        return result;
    }
    Reader reader(maxEntries);
    bool whole = json::sax_parse(*bytes, &reader);
    if (!whole || !reader.problem.empty()) {
        result.problem = reader.problem.empty() ? "is not an album index" : reader.problem;
        return result;
    }
    // {"next": 8} parses but ends here as Broken, while an empty "photos" list is Whole.
    if (!reader.sawPhotos()) {
        result.problem = "has no list of pictures";
        return result;
    }
    result.state = Read::State::Whole;
    result.index = std::move(reader.index);
    return result;
}

bool write(engine::Storage& files, const std::vector<std::string>& photos, int next) {
    // The list is made an array at once, so an empty album is written as [] and not null, which
    // read would call Broken.
    json doc = {{"next", next}, {"photos", json::array()}};
    for (const std::string& p : photos) doc["photos"].push_back(p);
    // With replace, a name that is not valid UTF-8 gets substitute characters; the default handler
    // would throw.
    return files.write(kName, doc.dump(-1, ' ', false, json::error_handler_t::replace));
}

}  // namespace game::album_index
