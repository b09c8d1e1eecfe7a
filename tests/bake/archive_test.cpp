// A small library baked from the fixture and read back as the game reads it.
#include "bake/archive_check.h"
#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/library.h"
#include "bake/surface.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace bw::bake::test {
namespace {

namespace fs = std::filesystem;

class FixtureArchive : public ::testing::Test {
protected:
    static Sources read() {
        LibrarySpec plan;
        plan.sourceFolders = {std::string(BAKE_FIXTURE_DIR) + "/lib"};
        plan.rigFolder = std::string(BAKE_FIXTURE_DIR) + "/rigs";
        plan.jobs = 2;
        return readSources(plan);
    }
    std::string zipPath(const std::string& name) const {
        const fs::path dir = fs::temp_directory_path() / "bake_tests";
        fs::create_directories(dir);
        return (dir / (name + ".zip")).string();
    }
};

const nlohmann::json* texture(const nlohmann::json& library, const std::string& symbol) {
    for (const auto& atlas : library["textureGroups"][0]["atlases"])
        for (const auto& t : atlas["textures"])
            if (t["symbol"] == symbol) return &t;
    return nullptr;
}

// The atlas that holds `symbol`, by its file name.
std::string atlasOf(const nlohmann::json& library, const std::string& symbol) {
    for (const auto& atlas : library["textureGroups"][0]["atlases"])
        for (const auto& t : atlas["textures"])
            if (t["symbol"] == symbol) return atlas["file"];
    return "";
}

TEST_F(FixtureArchive, RoundTripsThroughItsJson) {
    const std::string path = zipPath("fixture");
    writeArchive(read(), 24, path);
    const nlohmann::json library = checkArchive(path);
    EXPECT_EQ(library["frameRate"], 24);

    // Parts: only the root's groups with an id; the joint becomes the origin at two pixels a point.
    EXPECT_EQ(texture(library, "not_a_part"), nullptr);
    const auto* square = texture(library, "square");
    ASSERT_NE(square, nullptr);
    EXPECT_NEAR((*square)["rect"][2].get<double>(), 40, 2);
    EXPECT_NEAR((*square)["rect"][3].get<double>(), 80, 2);
    EXPECT_NEAR((*square)["origin"][0].get<double>(), 20, 1.5);
    EXPECT_NEAR((*square)["origin"][1].get<double>(), 40, 1.5);
    // A part without a translate has its joint at the sheet's (0, 0), far outside its picture.
    const auto* up = texture(library, "big_up");
    ASSERT_NE(up, nullptr);
    EXPECT_NEAR((*up)["origin"][0].get<double>(), -400, 1.5);
    // An invisible plate keeps the box of its shapes, so it can be touched.
    const auto* plate = texture(library, "plate");
    ASSERT_NE(plate, nullptr);
    EXPECT_EQ((*plate)["rect"][2], 160);
    EXPECT_EQ((*plate)["rect"][3], 80);
    EXPECT_NEAR((*plate)["origin"][0].get<double>(), 0, 0.01);
    // A part baked at one pixel a point lies in an atlas of its own density.
    const auto* soft = texture(library, "soft");
    ASSERT_NE(soft, nullptr);
    EXPECT_NEAR((*soft)["rect"][2].get<double>(), 40, 2);
    for (const auto& atlas : library["textureGroups"][0]["atlases"])
        for (const auto& t : atlas["textures"])
            EXPECT_EQ(atlas["file"].get<std::string>().ends_with("@1x.png"), t["symbol"] == "soft")
                << t["symbol"];
    // Clear parts share one clear area of the atlas, and no visible part lies in it.
    const auto* tall = texture(library, "tall_plate");
    ASSERT_NE(tall, nullptr);
    EXPECT_EQ((*tall)["rect"][2], 60);
    EXPECT_EQ((*tall)["rect"][3], 180);
    EXPECT_EQ((*tall)["rect"][0], (*plate)["rect"][0]);
    EXPECT_EQ((*tall)["rect"][1], (*plate)["rect"][1]);
    const int cx = (*plate)["rect"][0], cy = (*plate)["rect"][1];
    for (const char* seen : {"square", "big_up", "big_down", "round"}) {
        const auto& r = (*texture(library, seen))["rect"];
        const bool apart = atlasOf(library, seen) != atlasOf(library, "plate") ||
                           int(r[0]) + int(r[2]) <= cx || int(r[0]) >= cx + 160 ||
                           int(r[1]) + int(r[3]) <= cy || int(r[1]) >= cy + 180;
        EXPECT_TRUE(apart) << seen;
    }

    const auto* walker = findMovie(library, "walker");
    ASSERT_NE(walker, nullptr);
    const auto* body = findLayer(*walker, "body");
    ASSERT_NE(body, nullptr);
    const auto& second = (*body)["keyframes"][1];
    EXPECT_EQ(second["index"], 10);
    EXPECT_EQ(second["label"], "walk_stop");
    EXPECT_NEAR(second["skew"][0].get<double>(), 1.5708, 1e-4);
    EXPECT_NEAR(second["skew"][1].get<double>(), 1.5708, 1e-4);
    EXPECT_EQ((*body)["keyframes"][0]["ease"], 1);
    // The game places a shown picture by the keyframe's pivot alone: it must be the part's joint, in points.
    EXPECT_NEAR(second["pivot"][0].get<double>(), (*square)["origin"][0].get<double>() / 2, 1e-9);
    EXPECT_NEAR(second["pivot"][1].get<double>(), (*square)["origin"][1].get<double>() / 2, 1e-9);
    const auto* empty = findLayer(*walker, "empty");
    ASSERT_NE(empty, nullptr);
    EXPECT_FALSE((*empty)["keyframes"][0].contains("ref"));

    // A rig fills its slots from the parts prefix and from `with`.
    const auto* button = findMovie(library, "big_bt");
    ASSERT_NE(button, nullptr);
    EXPECT_EQ((*findLayer(*button, "bt"))["keyframes"][0]["ref"], "big_up");
    EXPECT_EQ((*findLayer(*button, "bt"))["keyframes"][1]["ref"], "big_down");
    EXPECT_EQ((*findLayer(*button, "bt"))["keyframes"][1]["tweened"], false);
    EXPECT_EQ((*findLayer(*button, "plate"))["keyframes"][0]["ref"], "plate");
    EXPECT_EQ((*findLayer(*button, "plate"))["keyframes"][0]["duration"], 2);
    // A layer of invisible parts only is hit-tested but never drawn; a drawn layer keeps its alpha.
    EXPECT_EQ((*findLayer(*button, "plate"))["keyframes"][0]["alpha"], 0);
    EXPECT_EQ((*findLayer(*button, "bt"))["keyframes"][0]["alpha"], 1);
}

TEST_F(FixtureArchive, BakesTheSameBytesTwice) {
    const std::string a = zipPath("twice_a"), b = zipPath("twice_b");
    writeArchive(read(), 30, a);
    writeArchive(read(), 30, b);
    EXPECT_EQ(readZip(a), readZip(b));
}

TEST_F(FixtureArchive, SpreadsOverSeveralAtlasesWhenOneIsFull) {
    const std::string path = zipPath("small_atlases");
    writeArchive(read(), 30, path, 192);
    const nlohmann::json library = checkArchive(path);
    const auto& atlases = library["textureGroups"][0]["atlases"];
    EXPECT_GE(atlases.size(), 2u);
    const auto entries = readZip(path);
    for (const auto& atlas : atlases) {
        const PngSize size = pngSize(entries.at(atlas["file"].get<std::string>()));
        EXPECT_LE(size.width, 192);
        EXPECT_LE(size.height, 192);
    }
}

TEST_F(FixtureArchive, KeepsOpaquePartsInRgbAtlasesOfTheirOwn) {
    const std::string path = zipPath("opaque");
    writeArchive(read(), 30, path);
    const nlohmann::json library = checkArchive(path);
    const auto entries = readZip(path);
    // The PNG colour type: 2 is RGB, 6 is RGB with alpha.
    const auto colourType = [&](const std::string& symbol) {
        return entries.at(atlasOf(library, symbol)).at(25);
    };
    EXPECT_EQ(colourType("square"), 2);
    EXPECT_EQ(colourType("soft"), 2);  // at one pixel a point, in an opaque atlas of that density
    EXPECT_NE(atlasOf(library, "soft"), atlasOf(library, "square"));
    EXPECT_EQ(colourType("round"), 6);  // its edge is soft
    EXPECT_EQ(colourType("plate"), 6);
}

TEST_F(FixtureArchive, PartsWithTheSamePixelsShareOnePlace) {
    const std::string path = zipPath("twins");
    writeArchive(read(), 30, path);
    const nlohmann::json library = checkArchive(path);
    EXPECT_EQ(atlasOf(library, "square_twin"), atlasOf(library, "square"));
    EXPECT_EQ((*texture(library, "square_twin"))["rect"], (*texture(library, "square"))["rect"]);
    EXPECT_NE((*texture(library, "big_up"))["rect"], (*texture(library, "square"))["rect"]);
}

TEST(Dither, PutsEveryPixelOn565LevelsAndKeepsTheMeanColour) {
    // 100 lies between the 5-bit levels 99 and 107 and the 6-bit levels 97 and 101.
    const Surface s = makeSurface(32, 32, true);
    cairo_t* cr = cairo_create(s.get());
    cairo_set_source_rgb(cr, 100 / 255.0, 100 / 255.0, 100 / 255.0);
    cairo_paint(cr);
    cairo_destroy(cr);
    ditherTo565(s);
    cairo_surface_flush(s.get());
    double sum[3] = {};
    for (int y = 0; y < 32; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(cairo_image_surface_get_data(s.get()) +
                                                                 y * cairo_image_surface_get_stride(s.get()));
        for (int x = 0; x < 32; ++x) {
            const int r = (row[x] >> 16) & 255, g = (row[x] >> 8) & 255, b = row[x] & 255;
            ASSERT_TRUE(r == 99 || r == 107) << r;
            ASSERT_TRUE(g == 97 || g == 101) << g;
            ASSERT_TRUE(b == 99 || b == 107) << b;
            sum[0] += r, sum[1] += g, sum[2] += b;
        }
    }
    for (double channel : sum) EXPECT_NEAR(channel / (32 * 32), 100, 0.5);
}

TEST(Pack, NeverOverlapsAndStaysInsideItsAtlases) {
    std::vector<PackItem> items;
    for (int i = 0; i < 300; ++i)
        items.push_back({7 + (i * 37) % 90, 5 + (i * 53) % 70, "p" + std::to_string(i)});
    std::vector<AtlasSize> sizes;
    const auto placed = pack(items, sizes, 512);
    ASSERT_GE(sizes.size(), 2u);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Placement& a = placed[i];
        ASSERT_GE(a.atlas, 0);
        EXPECT_GE(a.x, kAtlasBorder);
        EXPECT_GE(a.y, kAtlasBorder);
        EXPECT_LE(a.x + items[i].width + kAtlasBorder, sizes[a.atlas].width);
        EXPECT_LE(a.y + items[i].height + kAtlasBorder, sizes[a.atlas].height);
        EXPECT_LE(sizes[a.atlas].width, 512);
        for (std::size_t j = 0; j < i; ++j) {
            const Placement& b = placed[j];
            if (a.atlas != b.atlas) continue;
            const bool apart = a.x + items[i].width + kAtlasBorder <= b.x - kAtlasBorder ||
                               b.x + items[j].width + kAtlasBorder <= a.x - kAtlasBorder ||
                               a.y + items[i].height + kAtlasBorder <= b.y - kAtlasBorder ||
                               b.y + items[j].height + kAtlasBorder <= a.y - kAtlasBorder;
            EXPECT_TRUE(apart) << items[i].name << " overlaps " << items[j].name;
        }
    }
}

TEST(Pack, RefusesAPictureLargerThanAnAtlas) {
    std::vector<AtlasSize> sizes;
    try {
        pack({{5000, 10, "banner"}}, sizes);
        FAIL() << "packed a picture wider than an atlas";
    } catch (const BakeError& e) {
        EXPECT_NE(std::string(e.what()).find("banner"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace bw::bake::test
