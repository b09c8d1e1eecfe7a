// The assets this build baked: what the game opens by name is there and readable.
#include "bake/archive_check.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>

#include "texts/languages.h"

namespace bw::bake::test {
namespace {

namespace fs = std::filesystem;

fs::path assets() {
    const char* dir = std::getenv("BRASSWICK_ASSETS");
    return dir ? fs::path(dir) : fs::path();
}

// The code points of UTF-8 text.
std::u32string codePoints(const std::string& text) {
    std::u32string out;
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const int extra = lead < 0x80 ? 0 : lead < 0xe0 ? 1 : lead < 0xf0 ? 2 : 3;
        char32_t c = extra == 0 ? lead : lead & (0x3f >> extra);
        for (int k = 1; k <= extra && i + k < text.size(); ++k) c = (c << 6) | (text[i + k] & 0x3f);
        out.push_back(c);
        i += 1 + extra;
    }
    return out;
}

Bytes readFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return Bytes(std::istreambuf_iterator<char>(in), {});
}

TEST(BakedAssets, EveryLibraryReadsBack) {
    for (const char* archive : {"gameAssets.zip", "menuAssets.zip", "coverTextures/coverAssets.zip",
                                "minigameTextures/minigameAssets.zip"}) {
        ASSERT_TRUE(fs::exists(assets() / archive)) << archive;
        checkArchive((assets() / archive).string());
    }
}

// Keyframes of `layer` in `movie`, or an empty list when it is missing.
nlohmann::json keyframes(const nlohmann::json& library, const std::string& movie, const std::string& layer) {
    const auto* m = findMovie(library, movie);
    if (!m) return nlohmann::json::array();
    const auto* l = findLayer(*m, layer);
    return l ? (*l)["keyframes"] : nlohmann::json::array();
}

TEST(BakedAssets, PopupHasItsButtonsAndIcons) {
    const nlohmann::json menu = checkArchive((assets() / "menuAssets.zip").string());
    for (const char* child : {"yes_bt", "no_bt", "close_bt"}) {
        SCOPED_TRACE(child);
        const auto shown = keyframes(menu, "yes_no_mc", child);
        ASSERT_EQ(shown.size(), 1u);
        const std::string button = shown[0]["ref"];
        const auto* movie = findMovie(menu, button);
        ASSERT_NE(movie, nullptr);
        // Two frames, and on top one plate through both, so a press and its release meet one object.
        const auto& layers = (*movie)["layers"];
        const auto& top = layers.back()["keyframes"];
        ASSERT_EQ(top.size(), 1u);
        EXPECT_EQ(top[0]["duration"], 2);
        for (const auto& layer : layers) {
            const auto& last = layer["keyframes"].back();
            EXPECT_EQ(last["index"].get<int>() + last["duration"].get<int>(), 2);
        }
    }
    const auto icon = keyframes(menu, "yes_no_mc", "icon");
    ASSERT_EQ(icon.size(), 1u);
    const auto* iconMovie = findMovie(menu, icon[0]["ref"]);
    ASSERT_NE(iconMovie, nullptr);
    EXPECT_EQ((*iconMovie)["layers"][0]["keyframes"].size(), 4u);
}

// The children, frames and labels that the screens ask of the title and menu libraries.
TEST(BakedAssets, ScreensFindTheirChildrenAndLabels) {
    const nlohmann::json menu = checkArchive((assets() / "menuAssets.zip").string());
    const nlohmann::json cover = checkArchive((assets() / "coverTextures/coverAssets.zip").string());
    const struct {
        const nlohmann::json& library;
        const char* movie;
        std::vector<std::string> layers;
    } wanted[] = {
        {menu, "options_mc", {"close_bt", "menu_bt", "music_bt", "sounds_bt"}},
        {menu, "options_music", {"bt", "icon", "icon_off"}},
        {menu, "options_sounds", {"bt", "icon", "icon_off"}},
        {cover, "about_window_mc", {"close_bt"}},
    };
    for (const auto& w : wanted)
        for (const std::string& layer : w.layers)
            EXPECT_FALSE(keyframes(w.library, w.movie, layer).empty()) << w.movie << " lacks " << layer;
    for (const char* symbol :
         {"back_to_saloon_mc", "main_menu_mc", "statistic_bt_record", "achiv_bt_record", "menu_bt_mc",
          "shop_coin_mc", "shop_gem_mc", "shop_ring_mc", "close_tutorial_bt_mc"})
        EXPECT_NE(findMovie(menu, symbol), nullptr) << symbol;
    for (const char* symbol : {"maine_animation_mc", "language_mc", "facebook_bt_mc", "about_bt_mc",
                               "menu_bt_mc", "about_window_bt_mc", "close_tutorial_bt_mc"})
        EXPECT_NE(findMovie(cover, symbol), nullptr) << symbol;

    const auto labels = [](const nlohmann::json* movie) {
        std::vector<std::pair<int, std::string>> found;
        if (movie)
            for (const auto& layer : (*movie)["layers"])
                for (const auto& k : layer["keyframes"])
                    if (k.contains("label")) found.emplace_back(k["index"], k["label"]);
        std::sort(found.begin(), found.end());
        return found;
    };
    std::vector<std::string> flags;
    for (const auto& [frame, label] : labels(findMovie(cover, "language_mc"))) flags.push_back(label);
    EXPECT_EQ(flags, (std::vector<std::string>{"en", "uk", "ru", "fr", "de", "es", "it", "nl", "pt", "pl",
                                               "th", "id", "cn"}));
    const auto title = labels(findMovie(cover, "maine_animation_mc"));
    ASSERT_EQ(title.size(), 3u);
    EXPECT_EQ(title[0].second, "start");
    EXPECT_EQ(title[1].second, "begin");
    EXPECT_EQ(title[2].second, "end");
    EXPECT_LT(title[1].first, title[2].first);
}

// A pickup pulses its counter's icon in the run's hit-point bar and lets it settle at a fixed scale
// (gold 1, gems 0.43, rings 1); the bar draws each icon at that scale, or the icon changes size at the
// first pickup.
TEST(BakedAssets, RunCounterIconsRestAtTheScaleTheirPulseReturnsTo) {
    const nlohmann::json game = checkArchive((assets() / "gameAssets.zip").string());
    const struct {
        const char* layer;
        double scale;
    } icons[] = {{"icon_coin", 1}, {"icon_gem", 0.43}, {"ring_icon", 1}};
    for (const auto& icon : icons) {
        SCOPED_TRACE(icon.layer);
        const auto shown = keyframes(game, "life_bar_mc", icon.layer);
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_NEAR(shown[0]["scale"][0].get<double>(), icon.scale, 1e-6);
        EXPECT_NEAR(shown[0]["scale"][1].get<double>(), icon.scale, 1e-6);
    }
}

// The card that a boss kill earns flies over the run on the frame of its stretch of the road, one frame
// for each three bosses, with a shine that plays once.
TEST(BakedAssets, BossCardHasAFrameForEachThreeBosses) {
    const nlohmann::json menu = checkArchive((assets() / "menuAssets.zip").string());
    const auto* card = findMovie(menu, " teleport_artefact_small");
    ASSERT_NE(card, nullptr);
    int frames = 0;
    for (const auto& layer : (*card)["layers"])
        for (const auto& k : layer["keyframes"])
            frames = std::max(frames, k["index"].get<int>() + k["duration"].get<int>());
    EXPECT_EQ(frames, 4);
    EXPECT_FALSE(keyframes(menu, " teleport_artefact_small", "blik").empty());
}

TEST(BakedAssets, LoadingPicturesHaveTheirSizesInPoints) {
    const struct {
        const char* file;
        int width, height;
    } pictures[] = {{"loading_chicken@2x.png", 100, 100}, {"loading_egg@2x.png", 100, 100}};
    for (const auto& p : pictures) {
        const PngSize size = pngSize(readFile(assets() / "textures" / p.file));
        EXPECT_EQ(size.width, p.width) << p.file;
        EXPECT_EQ(size.height, p.height) << p.file;
    }
    const Bytes jpeg = readFile(assets() / "textures" / "loading_background.jpg");
    ASSERT_GT(jpeg.size(), 4u);
    EXPECT_EQ(jpeg[0], 0xFF);
    EXPECT_EQ(jpeg[1], 0xD8);
}

// The six fonts differ only in their colours: one page of masks serves them all, and the asset
// manager holds it once because the six files are byte for byte the same.
TEST(BakedAssets, BitmapFontsShareOnePageThatHoldsTheirCharacters) {
    const Bytes firstPage = readFile(assets() / "fonts" / "purple_font_1.png");
    ASSERT_FALSE(firstPage.empty());
    for (const char* font :
         {"purple_font_1", "red_font_1", "white_font_1", "white_font_4", "yellow_font_1", "orange_font_1"}) {
        SCOPED_TRACE(font);
        const Bytes text = readFile(assets() / "fonts" / (std::string(font) + ".fnt"));
        ASSERT_FALSE(text.empty());
        const auto fnt = nlohmann::json::parse(text.begin(), text.end());
        EXPECT_EQ(fnt["page"], std::string(font) + ".png");
        const Bytes pageBytes = readFile(assets() / "fonts" / fnt["page"].get<std::string>());
        EXPECT_TRUE(pageBytes == firstPage);
        const PngSize page = pngSize(pageBytes);
        EXPECT_EQ(pageBytes[25], 4) << "grey and alpha";
        EXPECT_EQ(fnt["pageSize"][0], page.width);
        EXPECT_EQ(fnt["pageSize"][1], page.height);
        EXPECT_LE(page.width, 4096);
        std::set<unsigned> ids;
        for (const auto& g : fnt["glyphs"]) {
            ids.insert(g["id"].get<unsigned>());
            EXPECT_EQ(g.contains("stroke"), g.contains("fill"));
            for (const char* mask : {"stroke", "fill"}) {
                if (!g.contains(mask)) continue;
                const auto& m = g[mask];
                EXPECT_LE(m["x"].get<int>() + m["width"].get<int>(), page.width);
                EXPECT_LE(m["y"].get<int>() + m["height"].get<int>(), page.height);
            }
        }
        for (char c : std::string("0123456789 abcxyzABCXYZ+-x%:/!?.,"))
            EXPECT_TRUE(ids.count(static_cast<unsigned char>(c))) << c;
        EXPECT_TRUE(ids.count(0x416)) << "Cyrillic";
        // The pages hold only the letters of Latin Extended-A that a language of the game writes, so a
        // new text must not bring one that they lack. Thai and Chinese are always set in the system font.
        for (Language language : kLanguages) {
            if (language == Language::th || language == Language::cn) continue;
            const auto table = makeTextTable(language);
            for (const TextTable* texts : {&table->txts(), &Text::txtsOriginal()})
                for (const auto& [key, value] : *texts) {
                    const auto* one = std::get_if<std::string>(&value);
                    const std::vector<std::string> all =
                        one ? std::vector<std::string>{*one} : std::get<TextList>(value);
                    for (const std::string& text : all)
                        for (char32_t c : codePoints(text)) {
                            if (c < 0x20) continue;
                            EXPECT_TRUE(ids.count(c))
                                << languageCode(language) << " " << key << ": U+" << std::hex << unsigned(c);
                        }
                }
        }
    }
    EXPECT_TRUE(fs::exists(assets() / "fonts" / "rustler.ttf"));
    EXPECT_GT(fs::file_size(assets() / "fonts" / "rustler-LICENSE.txt"), 1000u);
}

// A picture drawn past its sheet's edge comes out cut. The saloon's window frames are drawn around
// their joint, and the task giver's bubble hangs below its own.
TEST(BakedAssets, SaloonPicturesAreNotCutAtTheirSheetsEdges) {
    const nlohmann::json menu = checkArchive((assets() / "menuAssets.zip").string());
    // Points from the joint to each picture's edges; a framed panel is the union of its pieces.
    struct Extent {
        double left = 0, top = 0, right = 0, bottom = 0;
    };
    std::map<std::string, Extent> extents;
    for (const auto& atlas : menu["textureGroups"][0]["atlases"]) {
        const std::string file = atlas["file"];
        const double scale = std::stod(file.substr(file.rfind('@') + 1));  // "atlasN@2x.png"
        for (const auto& t : atlas["textures"]) {
            const double x = t["origin"][0].get<double>() / scale, y = t["origin"][1].get<double>() / scale;
            const Extent e{x, y, t["rect"][2].get<double>() / scale - x,
                           t["rect"][3].get<double>() / scale - y};
            const std::string symbol = t["symbol"];
            for (const std::string& name : {symbol, symbol.substr(0, symbol.find('.'))}) {
                auto [it, fresh] = extents.emplace(name, e);
                if (fresh) continue;
                it->second = {std::max(it->second.left, e.left), std::max(it->second.top, e.top),
                              std::max(it->second.right, e.right), std::max(it->second.bottom, e.bottom)};
            }
        }
    }
    // Without the ink and the shadow.
    const struct {
        const char* symbol;
        double left, top, right, bottom;
    } drawn[] = {{"reward_window_back", 340, 220, 340, 220},
                 {"news_window_back", 310, 220, 310, 220},
                 {"teleport_window_back", 320, 230, 320, 250},
                 {"stask_window_back", 360, 240, 360, 240},
                 {"giver_bubble_body", 255, 10, 15, 160}};
    for (const auto& d : drawn) {
        SCOPED_TRACE(d.symbol);
        ASSERT_TRUE(extents.count(d.symbol));
        const Extent& e = extents[d.symbol];
        EXPECT_GE(e.left, d.left);
        EXPECT_GE(e.top, d.top);
        EXPECT_GE(e.right, d.right);
        EXPECT_GE(e.bottom, d.bottom);
    }
}

}  // namespace
}  // namespace bw::bake::test
