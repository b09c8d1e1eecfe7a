// The road's scenery strips join their pieces in any order (and the foreground mirrored or not): a
// skyline, rail or edge that leaves one piece at one height enters the next one at the same height.
#include "bake/archive_check.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>

namespace bw::bake::test {
namespace {

namespace fs = std::filesystem;

using SurfacePtr = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

SurfacePtr decodePng(const Bytes& png) {
    struct Reader {
        const Bytes* bytes;
        std::size_t at = 0;
    } reader{&png};
    auto read = [](void* closure, unsigned char* out, unsigned int length) {
        auto* r = static_cast<Reader*>(closure);
        if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
        std::memcpy(out, r->bytes->data() + r->at, length);
        r->at += length;
        return CAIRO_STATUS_SUCCESS;
    };
    return {cairo_image_surface_create_from_png_stream(read, &reader), &cairo_surface_destroy};
}

// One column of a piece, from its bottom row up: premultiplied ARGB.
using Column = std::vector<std::uint32_t>;

struct Piece {
    Column left, right;
};

class Strips : public ::testing::Test {
protected:
    void SetUp() override {
        const char* dir = std::getenv("BRASSWICK_ASSETS");
        const auto entries = readZip((fs::path(dir ? dir : "") / "gameAssets.zip").string());
        ASSERT_TRUE(entries.count("library.json"));
        const Bytes& text = entries.at("library.json");
        library_ = nlohmann::json::parse(text.begin(), text.end());
        for (const auto& group : library_["textureGroups"])
            for (const auto& atlas : group["atlases"]) {
                const std::string file = atlas["file"];
                if (entries.count(file)) atlases_.emplace(file, decodePng(entries.at(file)));
            }
    }

    // The columns a few pixels inside the picture's left and right ends, past the trim's soft edge.
    Piece piece(const std::string& symbol) const {
        for (const auto& group : library_["textureGroups"])
            for (const auto& atlas : group["atlases"])
                for (const auto& t : atlas["textures"]) {
                    if (t["symbol"] != symbol) continue;
                    cairo_surface_t* s = atlases_.at(atlas["file"]).get();
                    const int x = t["rect"][0], y = t["rect"][1], w = t["rect"][2], h = t["rect"][3];
                    const int stride = cairo_image_surface_get_stride(s);
                    const unsigned char* data = cairo_image_surface_get_data(s);
                    auto column = [&](int cx) {
                        Column c;
                        for (int row = y + h - 1; row >= y; --row)
                            c.push_back(reinterpret_cast<const std::uint32_t*>(data + row * stride)[cx]);
                        return c;
                    };
                    return {column(x + kInset), column(x + w - 1 - kInset)};
                }
        ADD_FAILURE() << "no picture " << symbol;
        return {};
    }

    // Rows, counted from the bottom, where one piece's end and the next one's start disagree.
    static int mismatches(const Column& end, const Column& start) {
        int bad = 0;
        for (std::size_t r = 0; r < std::max(end.size(), start.size()); ++r) {
            const std::uint32_t a = r < end.size() ? end[r] : 0, b = r < start.size() ? start[r] : 0;
            for (int shift : {24, 16, 8, 0}) {
                const int ca = int(a >> shift & 0xFF), cb = int(b >> shift & 0xFF);
                if (std::abs(ca - cb) > kTolerance) {
                    ++bad;
                    break;
                }
            }
        }
        return bad;
    }

    static constexpr int kInset = 3;       // pixels
    static constexpr int kTolerance = 40;  // of 255, per channel
    nlohmann::json library_;
    std::map<std::string, SurfacePtr> atlases_;
};

TEST_F(Strips, PiecesJoinInAnyOrder) {
    const struct {
        std::vector<std::string> pieces;
        int rows;  // that may differ: a soft edge, or the foreground's hills, which meet at the ground
                   // line each at its own slope
    } strips[] = {
        {{"bg1_mc", "bg2_mc"}, 2},
        {{"bg1_mc_sm"}, 2},
        {{"road_back_mc"}, 2},
        {{"road_back_mc_sm"}, 2},
        {{"road_mc"}, 2},
        {{"road_mc_sm"}, 2},
        {{"firstPlan1_mc", "firstPlan2_mc", "firstPlan3_mc", "firstPlan4_mc", "firstPlan5_mc"}, 6},
    };
    for (const auto& strip : strips) {
        std::vector<std::pair<std::string, Piece>> pieces;
        for (const std::string& symbol : strip.pieces) {
            Piece p = piece(symbol);
            pieces.emplace_back(symbol, p);
            // A foreground piece may come mirrored: its ends change places.
            if (symbol.rfind("firstPlan", 0) == 0)
                pieces.emplace_back(symbol + " mirrored", Piece{p.right, p.left});
        }
        for (const auto& [before, a] : pieces)
            for (const auto& [after, b] : pieces)
                EXPECT_LE(mismatches(a.right, b.left), strip.rows) << before << " then " << after;
    }
}

}  // namespace
}  // namespace bw::bake::test
