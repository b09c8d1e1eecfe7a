// Bakes with kept renders: a warm bake renders only what changed and writes the bytes of a cold one, and a
// damaged or stale entry is rendered again, never trusted.
#include "bake/sheet_cache.h"
#include "bake/archive_check.h"
#include "bake/library.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace bw::bake::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kDots = R"svg(<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 100 100">
<g id="dot" transform="translate(20 20)"><circle r="{R}" fill="#2e6fc8"/></g>
<g id="ring" transform="translate(60 60)"><circle r="15" fill="none" stroke="#000" stroke-width="3"/></g>
</svg>
)svg";

// The fixture library plus a second sheet, in a folder of its own that the test may change.
class KeptRenders : public ::testing::Test {
protected:
    void SetUp() override {
        root_ =
            fs::temp_directory_path() /
            ("bake_cache_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "lib");
        for (const char* file : {"parts.svg", "movies.yaml"})
            fs::copy_file(fs::path(BAKE_FIXTURE_DIR) / "lib" / file, root_ / "lib" / file);
        drawDots(10);
    }
    void TearDown() override { fs::remove_all(root_); }

    void drawDots(int radius) const {
        std::string text = kDots;
        text.replace(text.find("{R}"), 3, std::to_string(radius));
        std::ofstream(dots()) << text;
    }
    std::string dots() const { return (root_ / "lib" / "dots.svg").string(); }
    std::string parts() const { return (root_ / "lib" / "parts.svg").string(); }
    std::string cache() const { return (root_ / "cache").string(); }
    std::string entryOf(const std::string& sheet) const {
        return (root_ / "cache" / (SheetCache::keyOf(sheet) + ".parts")).string();
    }

    // Bakes the library (with the cache, or without any when `cached` is false) and gives the archive's
    // entries and the sheets that were rendered.
    std::map<std::string, Bytes> bake(const std::string& name, bool cached,
                                      std::vector<std::string>* rendered = nullptr) const {
        LibrarySpec plan;
        plan.sourceFolders = {(root_ / "lib").string()};
        plan.rigFolder = std::string(BAKE_FIXTURE_DIR) + "/rigs";
        plan.jobs = 3;
        if (cached) plan.cacheFolder = cache();
        const std::string zip = (root_ / (name + ".zip")).string();
        writeArchive(readSources(plan, rendered), 30, zip);
        return readZip(zip);
    }

    fs::path root_;
};

using Sheets = std::vector<std::string>;

TEST_F(KeptRenders, RendersOnlyTheChangedSheetAndBakesTheSameBytesAsACold) {
    Sheets rendered;
    const auto cold = bake("cold", false);
    EXPECT_EQ(bake("first", true, &rendered), cold);
    EXPECT_EQ(rendered, (Sheets{dots(), parts()}));

    rendered.clear();
    EXPECT_EQ(bake("warm", true, &rendered), cold);
    EXPECT_TRUE(rendered.empty());

    const std::string before = entryOf(dots());
    drawDots(14);
    rendered.clear();
    const auto changed = bake("changed", true, &rendered);
    EXPECT_EQ(rendered, Sheets{dots()});
    EXPECT_EQ(changed, bake("changed_cold", false));
    EXPECT_NE(changed, cold);
    // The entry of the old drawing is gone: the folder holds only what the last bake used.
    EXPECT_FALSE(fs::exists(before));
    EXPECT_EQ(std::distance(fs::directory_iterator(cache()), fs::directory_iterator()), 2);
}

TEST_F(KeptRenders, RendersADamagedOrStaleEntryAgain) {
    const auto cold = bake("cold", false);
    const struct {
        const char* fault;
        void (*damage)(const std::string& entry, const std::string& other);
    } cases[] = {
        {"cut short",
         [](const std::string& e, const std::string&) { fs::resize_file(e, fs::file_size(e) - 7); }},
        {"one pixel byte changed",
         [](const std::string& e, const std::string&) {
             std::fstream f(e, std::ios::in | std::ios::out | std::ios::binary);
             f.seekp(-1, std::ios::end);
             f.put('\x5a');
         }},
        {"another sheet's entry",
         [](const std::string& e, const std::string& other) {
             fs::copy_file(other, e, fs::copy_options::overwrite_existing);
         }},
        {"not an entry at all", [](const std::string& e, const std::string&) { std::ofstream(e) << "junk"; }},
        {"empty", [](const std::string& e, const std::string&) { std::ofstream{e}; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fault);
        bake("fill", true);
        c.damage(entryOf(dots()), entryOf(parts()));
        Sheets rendered;
        EXPECT_EQ(bake("after", true, &rendered), cold);
        EXPECT_EQ(rendered, Sheets{dots()});
    }
}

}  // namespace
}  // namespace bw::bake::test
