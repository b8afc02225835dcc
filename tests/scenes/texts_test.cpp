// The game's texts in every language it speaks: every catalogue has every English text,
// every text a scene shows is in the catalogue, the font draws every letter (natively and
// in the web pack's font), every text fits its box in every language on a 540 x 960 and
// a 412 x 915 screen, and the parental gate names its numbers in the language shown.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "app/asset_paths.h"
#include "content/scenes.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/sdl/text_cache.h"
#include "engine/storage/preferences.h"
#include "engine/text/texts.h"
#include "engine/ui/image.h"
#include "game/family/album_camera.h"
#include "game/shell/consent_panel.h"
#include "game/shell/language.h"
#include "game/shell/preference_keys.h"
#include "support/gate_play.h"
#include "support/shell_play.h"

namespace {

// Two tests walk this list, the catalogue check and the box check, so the labels of a scene that
// is not named here are checked by neither.
const char* const kScenes[] = {"MainScene", "levelSelection", "girlSelection", "ConsentScene", "album",
                               "level1",    "level2",         "level3",        "level4",       "level5"};

// The texts set while the game runs, beside the ones the scenes are built with.
const char* const kNumberWords[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
// Each message is the English text used as lookup key, so it must match the catalogue letter for
// letter, punctuation included.
const char* const kCameraMessages[] = {
    "No picture this time, sorry!", "Saved in your album!", "Could not save it. Your other pictures are safe.",
    "The album is full.", "Could not make room. Your pictures are safe."};

// Binary mode keeps the bytes of a .mo file as they are on every platform. A file that cannot be
// opened gives an empty string and no error, so it is for the caller to notice.
std::string readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// A catalogue that cannot be read records a failure but does not stop the test: the caller gets an
// empty one, and a loop over its texts then simply does nothing. The failure recorded here is what
// turns the test red.
engine::Catalogue catalogue(const std::string& code) {
    std::string error;
    auto c = engine::Catalogue::fromMo(readFile(std::filesystem::path(app::assetPaths().locale) / (code + ".mo")), error);
    EXPECT_TRUE(c) << code << ": " << error;
    return c ? std::move(*c) : engine::Catalogue{};
}

// Decodes UTF-8 into code points. The first byte tells how many bytes follow: "é" is C3 A9, so one
// follows, C3 leaves 3, and 3 << 6 | 0x29 gives U+00E9. The input has to be well-formed, as
// nothing checks that the following bytes really are continuation bytes.
std::vector<char32_t> letters(const std::string& utf8) {
    std::vector<char32_t> out;
    for (size_t i = 0; i < utf8.size();) {
        // Unsigned matters here: where char is signed, a byte from 0x80 up would be negative and
        // pass the c < 0x80 test as a plain ASCII letter.
        unsigned char c = utf8[i];
        int extra = c < 0x80 ? 0 : c < 0xE0 ? 1 : c < 0xF0 ? 2 : 3;
        // The shift drops the length bits of the first byte: the mask is 0x1F, 0x0F or 0x07 when
        // one, two or three bytes follow.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        // The second condition stops the reading at the end of a string that is cut off in the
        // middle of a letter.
        for (int k = 1; k <= extra && i + k < utf8.size(); ++k) cp = cp << 6 | (utf8[i + k] & 0x3F);
        out.push_back(cp);
        i += size_t(extra) + 1;
    }
    return out;
}

// The web pack's font keeps the ranges of web/font-letters.txt ("U+0020-007E", "U+2026").
std::vector<std::pair<char32_t, char32_t>> webFontRanges() {
    std::vector<std::pair<char32_t, char32_t>> ranges;
    std::istringstream lines(readFile(std::filesystem::path(SALON_SOURCE_DIR) / "web" / "font-letters.txt"));
    for (std::string line; std::getline(lines, line);) {
        // Only lines that begin with "U+" count, so notes and blank lines may stand between the
        // ranges.
        if (line.rfind("U+", 0) != 0) continue;
        size_t dash = line.find('-');
        // In "U+0020-007E" the dash is at 6, so four digits are taken from position 2. Without a
        // dash the count is huge and substr stops at the end of the line, and the range is then
        // the single letter.
        char32_t from = char32_t(std::stoul(line.substr(2, dash - 2), nullptr, 16));
        char32_t to = dash == std::string::npos ? from : char32_t(std::stoul(line.substr(dash + 1), nullptr, 16));
        ranges.push_back({from, to});
    }
    return ranges;
}

// Digits only: a sign, a point or a space makes it a text that needs a translation. The empty
// string is no number, so callers that accept it test for it themselves.
bool isNumber(const std::string& s) { return !s.empty() && s.find_first_not_of("0123456789") == std::string::npos; }

class Texts : public ::testing::Test {
protected:
    // Scenes have to be registered before open() can load them by name. No language is applied
    // here; a test that needs a certain one stores the choice and applies it itself.
    void SetUp() override {
        world.log().setEcho(false);
        content::registerScenes(world.scenes());
        world.texts().load(app::assetPaths().locale, game::translatedLanguages(), world.log());
    }
    // The assertion only leaves this helper, so after a failed load the calling test still runs
    // on. The frames come before the caller reads any label, so what a scene writes in its first
    // frames is checked too.
    void open(const std::string& scene) {
        ASSERT_TRUE(world.loadSceneNow(scene)) << scene;
        play.frames(5);
    }
    // Every label of the scene, shown or not (dialogs and panels wait hidden).
    std::vector<engine::Label*> labels() {
        // The pointers belong to the nodes of the open scene, so the list is fetched again after
        // each open().
        std::vector<engine::Label*> out;
        for (engine::Node* n : world.allNodes())
            for (engine::Label* l : n->getAll<engine::Label>()) out.push_back(l);
        return out;
    }

    // Has to stay above the player, which is built from it: members are initialised in the order
    // they are declared.
    engine::World world;
    test::Player play{world};
};

TEST_F(Texts, EveryCatalogueHasEveryEnglishText) {
    engine::Catalogue english = catalogue("en");
    // With an empty English catalogue the loops below would have nothing to compare and the test
    // would pass.
    ASSERT_FALSE(english.texts().empty());
    for (const std::string& code : game::translatedLanguages()) {
        engine::Catalogue other = catalogue(code);
        for (const auto& [text, same] : english.texts()) EXPECT_NE(other.find(text), nullptr) << code << ": " << text;
    }
}

TEST_F(Texts, EveryTextTheGameShowsIsInTheCatalogue) {
    engine::Catalogue english = catalogue("en");
    // A label holds its English text, and the translation is looked up when it is shown, so the
    // English catalogue alone decides here. Empty texts and bare numbers need no entry.
    auto known = [&](const std::string& text) { return text.empty() || isNumber(text) || english.find(text); };
    for (const char* scene : kScenes) {
        open(scene);
        for (engine::Label* l : labels()) {
            EXPECT_TRUE(known(l->text)) << scene << ": \"" << l->text << "\" (" << l->node().path() << ")";
            for (const std::string& v : l->values) EXPECT_TRUE(known(v)) << scene << ": value \"" << v << "\"";
        }
    }
    for (const char* word : kNumberWords) EXPECT_TRUE(known(word)) << word;
    for (const char* message : kCameraMessages) EXPECT_TRUE(known(message)) << message;
    for (const char* text : {"Tap %s, then %s, then %s", "Device language", "On", "Off",
                             "Could not delete it. Please try again later."})
        EXPECT_TRUE(known(text)) << text;
}

TEST_F(Texts, TheFontDrawsEveryLetterNativelyAndInTheWebPack) {
    engine::sdl::TextCache font(nullptr, app::assetPaths().fonts, world.log());
    ASSERT_TRUE(font.hasFont());
    auto ranges = webFontRanges();
    ASSERT_FALSE(ranges.empty());
    auto inWebFont = [&](char32_t c) {
        for (auto [from, to] : ranges)
            if (c >= from && c <= to) return true;
        return false;
    };
    std::vector<std::string> texts;
    for (const std::string& code : game::translatedLanguages()) {
        engine::Catalogue c = catalogue(code);
        for (const auto& [english, translated] : c.texts()) texts.push_back(translated);
    }
    // The languages' own names are drawn on the grown-ups' switch, so their letters have to be in
    // both fonts as well.
    for (const game::Language& l : game::kLanguages) texts.push_back(l.name);
    for (const std::string& text : texts) {
        for (char32_t c : letters(text)) {
            // A line break is not drawn, so neither font needs a glyph for it.
            if (c == '\n') continue;
            EXPECT_TRUE(font.draws(c)) << "U+" << std::hex << uint32_t(c) << " in \"" << text << "\"";
            EXPECT_TRUE(inWebFont(c)) << "U+" << std::hex << uint32_t(c) << " of \"" << text
                                      << "\" is not in web/font-letters.txt";
        }
    }
}

// Each language at each screen size, pinned through the stored choice as the grown-ups'
// screen stores it.
struct Case {
    // Counts from 1 into kLanguages. The value 0 stands for the device's language and is not used
    // here, as the result would depend on the machine.
    int choice;
    int width, height;
};

class TextsFit : public Texts, public ::testing::WithParamInterface<Case> {
protected:
    // The order matters: the catalogues are loaded by the base SetUp, which an override does not
    // call by itself, and the choice is stored before applyLanguage puts it to use. The screen is
    // fitted before a scene opens, so the scene is laid out for that size.
    void SetUp() override {
        Texts::SetUp();
        world.camera().fitOutput(GetParam().width, GetParam().height);
        world.prefs().setInt(game::kLanguageKey, GetParam().choice);
        game::applyLanguage(world);
    }

    // No glyph past the box's edges: the ink of the text as drawn (wrapped at the box's
    // width, at the screen's pixels, centred on the label) lies inside the box, and no word
    // is cut for being wider than the box.
    void expectFits(const engine::Label& l, const std::string& where) {
        // At 48 pixels per unit, a label 5 units wide with font size 0.5 is measured at 24 px and
        // wrapped at 240 px. Its ink may then reach 121 px to either side of the centre, and its
        // widest word may take 241 px. Sizes are taken without their sign.
        float ppu = world.camera().pixelsPerUnit();
        int px = int(std::lround(l.fontSize * ppu));
        float halfWidth = std::fabs(l.size.x) * ppu / 2, halfHeight = std::fabs(l.size.y) * ppu / 2;
        std::string shown = world.texts().shown(l.text, l.values);
        engine::sdl::TextCache::Extent e = font.measure(shown, px, int(std::lround(std::fabs(l.size.x) * ppu)));
        // Left and top are measured from the label's centre and so are negative inside the box.
        // One pixel of slack absorbs rounding. The widest word is tested by itself because a word
        // that was cut would still leave its ink inside the box.
        bool inside = -e.left <= halfWidth + 1 && e.right <= halfWidth + 1 && -e.top <= halfHeight + 1 &&
                      e.bottom <= halfHeight + 1 && e.widestWord <= 2 * halfWidth + 1;
        EXPECT_TRUE(inside) << where << " " << l.node().path() << ": \"" << shown << "\" has ink from (" << e.left
                            << ", " << e.top << ") to (" << e.right << ", " << e.bottom << ") px, widest word "
                            << e.widestWord << ", in a box of +-" << halfWidth << " x +-" << halfHeight;
    }
    // Writes into the scene's own label, to use its real box and font size, and leaves the text
    // there. The scene's built-in texts therefore have to be checked before this is called.
    void expectFits(engine::Label& l, const std::string& text, std::vector<std::string> values, const char* where) {
        l.text = text;
        l.values = std::move(values);
        expectFits(l, where);
    }

    // Uses the world's log, which exists by then because the base class is built first.
    engine::sdl::TextCache font{nullptr, app::assetPaths().fonts, world.log()};
};

TEST_P(TextsFit, EveryTextLiesWithinItsBox) {
    ASSERT_TRUE(font.hasFont());
    for (const char* scene : kScenes) {
        open(scene);
        for (engine::Label* l : labels()) expectFits(*l, scene);
    }

    // What the game writes as it runs: the gate's question with its three longest number
    // words, the camera's messages, the grown-ups' switches.
    open("MainScene");
    engine::Node* question = world.find(std::string(test::kGatePanel) + "/Card/Question");
    ASSERT_NE(question, nullptr);
    std::vector<std::string> words(std::begin(kNumberWords), std::end(kNumberWords));
    // Ranks the words by their width in the language under test, widest first, so the first three
    // make the longest question. The size 40 serves only for the comparison.
    std::sort(words.begin(), words.end(), [&](const std::string& a, const std::string& b) {
        return font.measure(world.texts().shown(a), 40, 0).widestWord > font.measure(world.texts().shown(b), 40, 0).widestWord;
    });
    // The number words go in as English; shown() translates the values along with the sentence.
    expectFits(*question->get<engine::Label>(), "Tap %s, then %s, then %s", {words[0], words[1], words[2]}, "gate");

    open("level1");
    game::AlbumCamera* camera = nullptr;
    for (engine::Node* n : world.allNodes())
        if (!camera) camera = n->get<game::AlbumCamera>();
    ASSERT_TRUE(camera && camera->message);
    for (const char* message : kCameraMessages) expectFits(*camera->message, message, {}, "camera");

    open("album");
    engine::Node* count = world.find("Count");
    ASSERT_NE(count, nullptr);
    expectFits(*count->get<engine::Label>(), "%s of %s pictures", {"24", "24"}, "album");
    // The label that counts the pictures also carries this much longer message, so its box has to
    // hold both.
    expectFits(*count->get<engine::Label>(), "Could not delete it. Please try again later.", {}, "album");

    open("ConsentScene");
    game::ConsentPanel* consent = world.findByName("ConsentScene")->get<game::ConsentPanel>();
    ASSERT_TRUE(consent && consent->profileText && consent->languageText);
    for (const char* text : {"On", "Off"}) expectFits(*consent->profileText, text, {}, "grown-ups");
    expectFits(*consent->languageText, "Device language", {}, "grown-ups");
    for (const game::Language& l : game::kLanguages) expectFits(*consent->languageText, l.name, {}, "grown-ups");
}

std::vector<Case> everyLanguageAndScreen() {
    std::vector<Case> cases;
    // Starts at 1 to leave out the device's language. Each language is paired with both screens,
    // so six languages make twelve cases.
    for (int choice = 1; choice <= game::kLanguageCount; ++choice)
        for (auto [w, h] : {std::pair{540, 960}, std::pair{412, 915}}) cases.push_back({choice, w, h});
    return cases;
}

INSTANTIATE_TEST_SUITE_P(EveryLanguage, TextsFit, ::testing::ValuesIn(everyLanguageAndScreen()),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             // The choice counts from 1 and the array from 0: choice 2 on the
                             // phone screen is named "es_412x915". Test names allow only letters,
                             // digits and underscores, which a code such as "pt_BR" meets.
                             std::string code = game::kLanguages[info.param.choice - 1].code;
                             return code + "_" + std::to_string(info.param.width) + "x" +
                                    std::to_string(info.param.height);
                         });

TEST_F(Texts, TheGateNamesItsNumbersInSpanish) {
    world.prefs().setInt(game::kLanguageKey, 2);
    game::applyLanguage(world);
    open("MainScene");
    play.tap("RateButton");
    ASSERT_TRUE(test::gateOpen(world));
    std::vector<int> numbers = test::gateNumbers(world);
    // The empty first entry lets a number from 1 to 9 be its own index. If the gate asks for 3, 7
    // and 1, the expected text is "Toca tres, luego siete, luego uno".
    const char* const spanish[] = {"", "uno", "dos", "tres", "cuatro", "cinco", "seis", "siete", "ocho", "nueve"};
    engine::Label* question = world.find(std::string(test::kGatePanel) + "/Card/Question")->get<engine::Label>();
    EXPECT_EQ(world.texts().shown(question->text, question->values),
              std::string("Toca ") + spanish[numbers[0]] + ", luego " + spanish[numbers[1]] + ", luego " +
                  spanish[numbers[2]]);
}

TEST_F(Texts, TheGrownUpsSwitchStoresEachLanguageInTurnAndEveryTextShowsItAtOnce) {
    open("ConsentScene");
    // A missing node or label gives an empty string after the failure is recorded, so the
    // remaining steps still run and report.
    auto shown = [&](const std::string& path) {
        engine::Node* n = world.find(path);
        EXPECT_NE(n, nullptr) << path;
        engine::Label* l = n ? n->get<engine::Label>() : nullptr;
        return l ? world.texts().shown(l->text, l->values) : std::string();
    };
    struct Step {
        int stored;
        const char *button, *title, *exitQuestion;
    } steps[] = {
        {1, "English", "For Grown-ups", "Leave the game?"},
        {2, "Español", "Para adultos", "¿Salir del juego?"},
        {3, "Français", "Pour les adultes", "Quitter le jeu\u00a0?"},
        {4, "Deutsch", "Für Erwachsene", "Spiel verlassen?"},
        {5, "Português (Brasil)", "Para adultos", "Sair do jogo?"},
        {6, "Italiano", "Per gli adulti", "Uscire dal gioco?"},
    };
    // The rows depend on their order: each tap moves on from the choice the previous one stored,
    // beginning with nothing stored.
    for (const Step& s : steps) {
        play.tap("Card/LanguageButton");
        EXPECT_EQ(world.prefs().getInt(game::kLanguageKey), s.stored);
        EXPECT_EQ(shown("Card/LanguageButton/Text"), s.button);
        EXPECT_EQ(shown("Title/Text"), s.title);
        // The exit dialog lives across scenes, built once: it speaks the new language too.
        EXPECT_EQ(shown("ExitPanel/ExitDialog/Question"), s.exitQuestion);
    }
    // One tap past the last language wraps round to 0. The label's English text is compared this
    // time, as the language now shown depends on the device.
    play.tap("Card/LanguageButton");
    EXPECT_EQ(world.prefs().getInt(game::kLanguageKey), 0);
    EXPECT_EQ(world.find("Card/LanguageButton/Text")->get<engine::Label>()->text, "Device language");
}

// A stored choice wins over the device's list, and 0 or a number past the last language, such as
// 7, falls back to that list. There the first language the game speaks is taken: "ja" is passed
// over for "it_IT", a region is ignored if need be, so "de_AT" gives "de" and "pt_PT" gives
// "pt_BR", and "C" matches nothing and ends in English.
TEST(Languages, TheStoredChoiceElseTheDevicesFirstSpokenLanguageElseEnglish) {
    struct Row {
        int choice;
        std::vector<std::string> preferred;
        std::string shown;
    } rows[] = {
        {0, {}, "en"},
        {0, {"de_AT", "fr"}, "de"},
        {0, {"pt-BR"}, "pt_BR"},
        {0, {"pt_PT"}, "pt_BR"},
        {0, {"ja", "it_IT", "es"}, "it"},
        {0, {"C"}, "en"},
        {2, {"de"}, "es"},
        {5, {}, "pt_BR"},
        {6, {}, "it"},
        {7, {"fr"}, "fr"},
    };
    for (const Row& r : rows) EXPECT_EQ(game::languageFor(r.choice, r.preferred), r.shown) << r.choice;
}

}  // namespace
