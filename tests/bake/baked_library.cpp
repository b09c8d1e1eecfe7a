/*
 * Reads a baked archive into memory, then draws and measures its movies from there. The
 * constructor parses library.json, decodes the atlases and indexes their pictures by symbol; later
 * calls look a keyframe's ref up in that index. Drawing and measuring share one choice of keyframe
 * and one matrix, so a measured box lies where its picture would be drawn. The atlas list owns the
 * surfaces, and the indexed pictures only borrow them.
 */
#include "bake/baked_library.h"

#include <algorithm>
#include <cmath>

namespace bw::bake::test {
namespace {

using nlohmann::json;

cairo_surface_t* decode(const Bytes& png) {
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

// The keyframe that layer `layer` shows at `frame`, or null.
const json* keyframeAt(const json& layer, int frame) {
    for (const auto& k : layer["keyframes"]) {
        const int at = k["index"];
        // The span is half open: index 4 with duration 3 shows at frames 4, 5 and 6, but not at 7.
        if (frame >= at && frame < at + k["duration"].get<int>()) return &k;
    }
    return nullptr;
}

// The keyframe's placement: scale and skew about its location, the pivot moved onto it.
cairo_matrix_t placement(const json& k) {
    cairo_matrix_t m;
    const double sx = k["scale"][0], sy = k["scale"][1], kx = k["skew"][0], ky = k["skew"][1];
    cairo_matrix_init(&m, sx * std::cos(ky), sx * std::sin(ky), -sy * std::sin(kx), sy * std::cos(kx),
                      k["loc"][0].get<double>(), k["loc"][1].get<double>());
    // This shift acts on a point before the matrix above does, so the pivot lands on loc: with
    // scale 2, no skew, loc (100, 50) and pivot (10, 5), the corner (0, 0) goes to (80, 40).
    cairo_matrix_translate(&m, -k["pivot"][0].get<double>(), -k["pivot"][1].get<double>());
    return m;
}

}  // namespace

BakedLibrary::BakedLibrary(const std::string& zipPath) {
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

BakedLibrary::~BakedLibrary() {
    for (auto* s : atlases_) cairo_surface_destroy(s);
}

void BakedLibrary::draw(cairo_t* cr, const json& movie, int frame, double alpha) const {
    for (const auto& layer : movie["layers"]) {
        const json* k = keyframeAt(layer, frame);
        if (!k) continue;
        const double a = alpha * (*k)["alpha"].get<double>();
        if (!k->contains("ref") || !(*k)["visible"].get<bool>() || a <= 0) continue;
        cairo_save(cr);
        const cairo_matrix_t m = placement(*k);
        cairo_transform(cr, &m);
        const std::string ref = (*k)["ref"];
        if (auto p = pictures_.find(ref); p != pictures_.end()) {
            cairo_scale(cr, 1 / scale_, 1 / scale_);
            // Painting fills the whole clip, so without this rectangle the atlas's neighbouring
            // pictures would show too.
            cairo_rectangle(cr, 0, 0, p->second.width, p->second.height);
            cairo_clip(cr);
            cairo_set_source_surface(cr, p->second.atlas, -p->second.x, -p->second.y);
            cairo_paint_with_alpha(cr, a);
        } else if (const json* nested = findMovie(library_, ref)) {
            // A nested movie shows its frame 0 whatever the outer frame is, and alphas multiply:
            // 0.5 inside 0.5 paints at 0.25.
            draw(cr, *nested, 0, a);
        }
        cairo_restore(cr);
    }
}

std::optional<Box> BakedLibrary::bounds(const json& movie, const std::string& layer, int frame) const {
    const json* l = findLayer(movie, layer);
    const json* k = l ? keyframeAt(*l, frame) : nullptr;
    // Visibility and alpha are not asked about here, so a box that draw skips still has bounds.
    if (!k || !k->contains("ref")) return std::nullopt;
    auto p = pictures_.find((*k)["ref"].get<std::string>());
    if (p == pictures_.end()) return std::nullopt;
    const cairo_matrix_t m = placement(*k);
    const double w = p->second.width / scale_, h = p->second.height / scale_;
    Box b{INFINITY, INFINITY, -INFINITY, -INFINITY};
    // Skew can make any corner the outermost: a 20 by 10 picture turned a quarter about its corner
    // spans x from -10 to 0 and y from 0 to 20.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {w, 0.0}, {0.0, h}, {w, h}}) {
        cairo_matrix_transform_point(&m, &x, &y);
        b = {std::min(b.x0, x), std::min(b.y0, y), std::max(b.x1, x), std::max(b.y1, y)};
    }
    return b;
}

// Layers are searched in order, so a match in an earlier layer wins even over a lower index in a
// later one.
int frameOf(const json& movie, const std::string& label) {
    for (const auto& layer : movie["layers"])
        for (const auto& k : layer["keyframes"])
            if (k.value("label", "") == label) return k["index"];
    return -1;
}

}  // namespace bw::bake::test
