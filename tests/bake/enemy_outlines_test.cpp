// Every enemy kind is known by its outline alone: drawn from the baked game library in the first frame
// of its standing loop, with the colour removed, no two enemy movies cover nearly the same shape.
#include <cairo.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "bake/archive_check.h"
#include "data/enemy_table.h"

namespace bw::bake::test {
namespace {

using nlohmann::json;

// Canvas in points, one pixel a point; the movie's origin (the feet) sits at (kOriginX, kOriginY).
constexpr int kSize = 480;
constexpr double kOriginX = 240, kOriginY = 360;
// Two outlines that overlap this much or more are taken for one another.
constexpr double kMaxOverlap = 0.8;

struct Picture {
    cairo_surface_t* atlas;
    double x, y, width, height;  // in atlas pixels
};

class Library {
public:
    explicit Library(const std::string& zipPath) {
        entries_ = readZip(zipPath);
        const Bytes& text = entries_.at("library.json");
        library_ = json::parse(text.begin(), text.end());
        for (const auto& group : library_["textureGroups"]) {
            scale_ = group["scaleFactor"].get<double>();
            for (const auto& atlas : group["atlases"]) {
                cairo_surface_t* s = decode(entries_.at(atlas["file"].get<std::string>()));
                atlases_.push_back(s);
                for (const auto& t : atlas["textures"]) {
                    const auto& r = t["rect"];
                    pictures_[t["symbol"]] = {s, r[0].get<double>(), r[1].get<double>(), r[2].get<double>(),
                                              r[3].get<double>()};
                }
            }
        }
    }
    ~Library() {
        for (auto* s : atlases_) cairo_surface_destroy(s);
    }
    Library(const Library&) = delete;
    Library& operator=(const Library&) = delete;

    const json& library() const { return library_; }

    // Frame `frame` of `movie` drawn into `cr` as the game places each layer's keyframe.
    void draw(cairo_t* cr, const json& movie, int frame, double alpha) const {
        for (const auto& layer : movie["layers"]) {
            for (const auto& k : layer["keyframes"]) {
                const int at = k["index"];
                if (frame < at || frame >= at + k["duration"].get<int>()) continue;
                const double a = alpha * k["alpha"].get<double>();
                if (!k.contains("ref") || !k["visible"].get<bool>() || a <= 0) break;
                cairo_save(cr);
                cairo_matrix_t m;
                const double sx = k["scale"][0], sy = k["scale"][1], kx = k["skew"][0], ky = k["skew"][1];
                const double px = k["pivot"][0], py = k["pivot"][1];
                cairo_matrix_init(&m, sx * std::cos(ky), sx * std::sin(ky), -sy * std::sin(kx),
                                  sy * std::cos(kx), k["loc"][0].get<double>(), k["loc"][1].get<double>());
                cairo_transform(cr, &m);
                cairo_translate(cr, -px, -py);
                const std::string ref = k["ref"];
                if (auto p = pictures_.find(ref); p != pictures_.end()) {
                    cairo_scale(cr, 1 / scale_, 1 / scale_);
                    cairo_rectangle(cr, 0, 0, p->second.width, p->second.height);
                    cairo_clip(cr);
                    cairo_set_source_surface(cr, p->second.atlas, -p->second.x, -p->second.y);
                    cairo_paint_with_alpha(cr, a);
                } else if (const json* nested = findMovie(library_, ref)) {
                    draw(cr, *nested, 0, a);
                }
                cairo_restore(cr);
                break;
            }
        }
    }

private:
    static cairo_surface_t* decode(const Bytes& png) {
        struct Reader {
            const Bytes* bytes;
            std::size_t at = 0;
        } reader{&png};
        return cairo_image_surface_create_from_png_stream(
            [](void* closure, unsigned char* data, unsigned int length) {
                auto* r = static_cast<Reader*>(closure);
                if (r->at + length > r->bytes->size()) return CAIRO_STATUS_READ_ERROR;
                std::copy_n(r->bytes->begin() + long(r->at), length, data);
                r->at += length;
                return CAIRO_STATUS_SUCCESS;
            },
            &reader);
    }

    std::map<std::string, Bytes> entries_;
    json library_;
    double scale_ = 2;
    std::vector<cairo_surface_t*> atlases_;
    std::map<std::string, Picture> pictures_;
};

// A filled outline: the pixels at least half covered. Soft things (ground shadows) fall away.
struct Mask {
    std::vector<bool> on = std::vector<bool>(kSize * kSize);
    int bottom = -1;
    double centreX = 0;
    long count = 0;
    bool at(int x, int y) const { return x >= 0 && y >= 0 && x < kSize && y < kSize && on[y * kSize + x]; }
};

int frameOf(const json& movie, const std::string& label) {
    for (const auto& layer : movie["layers"])
        for (const auto& k : layer["keyframes"])
            if (k.value("label", "") == label) return k["index"];
    return -1;
}

Mask outline(const Library& lib, const json& movie) {
    cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, kSize, kSize);
    cairo_t* cr = cairo_create(s);
    cairo_translate(cr, kOriginX, kOriginY);
    lib.draw(cr, movie, std::max(0, frameOf(movie, "stay")), 1);
    cairo_destroy(cr);
    cairo_surface_flush(s);
    Mask m;
    const unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    double sumX = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const auto alpha = reinterpret_cast<const std::uint32_t*>(data + y * stride)[x] >> 24;
            if (alpha < 128) continue;
            m.on[y * kSize + x] = true;
            m.bottom = y;
            sumX += x;
            ++m.count;
        }
    m.centreX = m.count ? sumX / double(m.count) : 0;
    cairo_surface_destroy(s);
    return m;
}

// Intersection over union, with the feet (lowest rows) and the centres of mass side by side.
double overlap(const Mask& a, const Mask& b) {
    const int dx = int(std::lround(a.centreX - b.centreX)), dy = a.bottom - b.bottom;
    long both = 0;
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            if (a.on[y * kSize + x] && b.at(x - dx, y - dy)) ++both;
    return double(both) / double(a.count + b.count - both);
}

TEST(EnemyOutlines, NoTwoEnemyKindsShareAnOutline) {
    const char* dir = std::getenv("BRASSWICK_ASSETS");
    const Library lib((std::filesystem::path(dir ? dir : "") / "gameAssets.zip").string());
    std::set<std::string> clips;
    for (const EnemyRow& row : allEnemyRows())
        for (std::string_view c : row.clip) clips.emplace(c);
    std::vector<std::pair<std::string, Mask>> masks;
    for (const std::string& clip : clips) {
        const json* movie = findMovie(lib.library(), clip);
        ASSERT_NE(movie, nullptr) << clip;
        masks.emplace_back(clip, outline(lib, *movie));
        EXPECT_GT(masks.back().second.count, 500) << clip << " draws next to nothing";
    }
    for (std::size_t i = 0; i < masks.size(); ++i)
        for (std::size_t j = i + 1; j < masks.size(); ++j)
            EXPECT_LT(overlap(masks[i].second, masks[j].second), kMaxOverlap)
                << masks[i].first << " and " << masks[j].first << " have one outline";
}

}  // namespace
}  // namespace bw::bake::test
