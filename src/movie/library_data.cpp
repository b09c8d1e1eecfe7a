/*
 * Turns the text of library.json into a LibraryData and derives frame counts, label tables, atlas
 * scales and eased fractions for its users. parseLibraryData() walks the JSON tree from the root
 * down with a Reader for each object, and the first fault ends the parse with a LibraryError. The
 * frame count and label functions lean on what the parse has checked, that a movie has a layer, a
 * layer a keyframe and a keyframe at least one frame, and do not test it again.
 */
#include "movie/library_data.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/picture_file.h"

namespace bw {

namespace {

using Json = nlohmann::json;

// Reads one object of the description; every fault names the path to the field.
class Reader {
public:
    Reader(const Json& object, std::string where) : o_(object), where_(std::move(where)) {
        if (!o_.is_object()) fail("is not an object");
    }

    // Never returns, so the checks in this class can go on to use a value without an else branch.
    // At the root the path is empty and the fault stands alone.
    [[noreturn]] void fail(std::string_view fault) const {
        throw LibraryError(where_.empty() ? std::string(fault) : fmt::format("{}: {}", where_, fault));
    }
    bool has(const char* key) const { return o_.contains(key); }

    const Json& required(const char* key) const {
        auto it = o_.find(key);
        if (it == o_.end()) fail(fmt::format("\"{}\" is missing", key));
        return *it;
    }
    double number(const char* key) const { return asNumber(required(key), key); }
    // The fallback serves a missing key only: a key that is present with null or another type is
    // still a fault. The other optional readers hold to this too.
    double number(const char* key, double otherwise) const {
        return has(key) ? asNumber(o_.at(key), key) : otherwise;
    }
    int whole(const char* key) const {
        double v = number(key);
        // The limit also keeps sums in range: an index and a duration of 1e9 each add up to
        // 2,000,000,000, which still fits a 32-bit int.
        if (v != std::floor(v) || std::abs(v) > 1e9) fail(fmt::format("\"{}\" is not a whole number", key));
        return static_cast<int>(v);
    }
    std::string text(const char* key) const { return asText(required(key), key); }
    std::optional<std::string> optionalText(const char* key) const {
        if (!has(key)) return std::nullopt;
        return asText(o_.at(key), key);
    }
    const Json& list(const char* key) const {
        const Json& v = required(key);
        if (!v.is_array()) fail(fmt::format("\"{}\" is not a list", key));
        return v;
    }
    Point pair(const char* key, Point otherwise) const {
        if (!has(key)) return otherwise;
        const Json& v = o_.at(key);
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            fail(fmt::format("\"{}\" is not a pair of numbers", key));
        return {v[0].get<float>(), v[1].get<float>()};
    }
    Rect rect(const char* key) const {
        const Json& v = required(key);
        if (!v.is_array() || v.size() != 4 ||
            !std::all_of(v.begin(), v.end(), [](auto& e) { return e.is_number(); }))
            fail(fmt::format("\"{}\" is not four numbers", key));
        return {v[0].get<float>(), v[1].get<float>(), v[2].get<float>(), v[3].get<float>()};
    }
    bool flag(const char* key, bool otherwise) const {
        if (!has(key)) return otherwise;
        const Json& v = o_.at(key);
        if (!v.is_boolean()) fail(fmt::format("\"{}\" is not true or false", key));
        return v.get<bool>();
    }
    // Extends the path by a list element: "layers" and 1 under "movies[0]" give
    // "movies[0].layers[1]", while at the root there is no leading dot.
    std::string at(const char* key, std::size_t i) const {
        return fmt::format("{}{}{}[{}]", where_, where_.empty() ? "" : ".", key, i);
    }

private:
    double asNumber(const Json& v, const char* key) const {
        if (!v.is_number()) fail(fmt::format("\"{}\" is not a number", key));
        return v.get<double>();
    }
    std::string asText(const Json& v, const char* key) const {
        if (!v.is_string()) fail(fmt::format("\"{}\" is not a text", key));
        return v.get<std::string>();
    }
    // A reference into the parsed tree, not a copy, so the tree must outlive the Reader.
    const Json& o_;
    std::string where_;
};

KeyframeData readKeyframe(const Reader& r) {
    KeyframeData k;
    k.index = r.whole("index");
    k.duration = r.whole("duration");
    if (k.index < 0) r.fail("\"index\" is negative");
    if (k.duration < 1) r.fail("\"duration\" is less than one frame");
    k.ref = r.optionalText("ref");
    k.loc = r.pair("loc", {0, 0});
    k.scale = r.pair("scale", {1, 1});
    k.skew = r.pair("skew", {0, 0});
    k.pivot = r.pair("pivot", {0, 0});
    k.alpha = static_cast<float>(r.number("alpha", 1));
    k.visible = r.flag("visible", true);
    // Out-of-range values are pulled in, not refused: 3 becomes 1. easeFraction() uses the size of
    // this value as a blend weight, which has to stay within 0 to 1.
    k.ease = static_cast<float>(std::clamp(r.number("ease", 0), -1.0, 1.0));
    k.tweened = r.flag("tweened", true);
    k.label = r.optionalText("label");
    return k;
}

LayerData readLayer(const Reader& r) {
    LayerData layer;
    layer.name = r.text("name");
    // The key's presence alone marks the layer; its value is not read.
    layer.flipbook = r.has("flipbook");
    const Json& keyframes = r.list("keyframes");
    if (keyframes.empty()) r.fail("\"keyframes\" is empty");
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        Reader kr(keyframes[i], r.at("keyframes", i));
        layer.keyframes.push_back(readKeyframe(kr));
        // Strictly rising indexes also rule out two keyframes on one frame, and make the last
        // keyframe the one from which numFrames() can take the layer's length.
        if (i > 0 && layer.keyframes[i].index <= layer.keyframes[i - 1].index)
            kr.fail("\"index\" is not after the previous keyframe's");
    }
    return layer;
}

}  // namespace

bool LayerData::showsAnySymbol() const {
    return std::any_of(keyframes.begin(), keyframes.end(),
                       [](const KeyframeData& k) { return k.ref.has_value(); });
}

LibraryData parseLibraryData(std::string_view json) {
    // With exceptions turned off, bad JSON comes back as a discarded value, which the next line
    // turns into a LibraryError.
    Json root = Json::parse(json, nullptr, false);
    if (root.is_discarded()) throw LibraryError("library.json is not valid JSON");
    Reader r(root, "");
    LibraryData lib;
    lib.frameRate = r.number("frameRate");
    if (!(lib.frameRate > 0)) r.fail("\"frameRate\" is not above 0");
    lib.md5 = r.text("md5");
    lib.textureFormat = r.optionalText("textureFormat").value_or("png");
    // Unlike flag(), this takes a value that is not a boolean as false.
    lib.isNamespaced =
        r.has("isNamespaced") && root.at("isNamespaced").is_boolean() && root.at("isNamespaced").get<bool>();

    const Json& movies = r.list("movies");
    for (std::size_t i = 0; i < movies.size(); ++i) {
        Reader mr(movies[i], r.at("movies", i));
        MovieData movie{mr.text("id"), {}};
        const Json& layers = mr.list("layers");
        if (layers.empty()) mr.fail("\"layers\" is empty");
        for (std::size_t j = 0; j < layers.size(); ++j)
            movie.layers.push_back(readLayer(Reader(layers[j], mr.at("layers", j))));
        lib.movies.push_back(std::move(movie));
    }

    const Json& groups = r.list("textureGroups");
    for (std::size_t i = 0; i < groups.size(); ++i) {
        Reader gr(groups[i], r.at("textureGroups", i));
        TextureGroupData group{gr.whole("scaleFactor"), {}};
        const Json& atlases = gr.list("atlases");
        for (std::size_t j = 0; j < atlases.size(); ++j) {
            Reader ar(atlases[j], gr.at("atlases", j));
            AtlasData atlas{ar.text("file"), {}};
            const Json& textures = ar.list("textures");
            for (std::size_t k = 0; k < textures.size(); ++k) {
                Reader tr(textures[k], ar.at("textures", k));
                Rect rect = tr.rect("rect");
                // pair() would quietly return its fallback for a missing key, so a required origin
                // is checked first.
                if (!tr.has("origin")) tr.fail("\"origin\" is missing");
                atlas.textures.push_back({tr.text("symbol"), rect, tr.pair("origin", {0, 0})});
            }
            group.atlases.push_back(std::move(atlas));
        }
        lib.textureGroups.push_back(std::move(group));
    }
    return lib;
}

// The result points into `groups` and is good only as long as that vector is unchanged. With
// factors 1, 2 and 4, a content scale of 3 picks 2; with 2 and 4, a scale of 1 finds none low
// enough and falls back to 2. Of equal factors the first wins.
const TextureGroupData* chooseTextureGroup(const std::vector<TextureGroupData>& groups, int contentScale) {
    const TextureGroupData* best = nullptr;
    const TextureGroupData* smallest = nullptr;
    for (const auto& g : groups) {
        if (!smallest || g.scaleFactor < smallest->scaleFactor) smallest = &g;
        if (g.scaleFactor <= contentScale && (!best || g.scaleFactor > best->scaleFactor)) best = &g;
    }
    return best ? best : smallest;
}

// The loader divides origins by this, so it must not be 0; a name without a density gives 1.
int atlasScale(std::string_view file) {
    int n = densitySuffix(std::filesystem::path(file).stem().string());
    return n > 0 ? n : 1;
}

int movieFrameCount(const MovieData& movie) {
    // A flipbook counts only as the bottom layer, and then the lengths of other layers are
    // ignored.
    if (movie.layers.front().flipbook) return movie.layers.front().numFrames();
    int n = 0;
    for (const auto& layer : movie.layers) n = std::max(n, layer.numFrames());
    return n;
}

LabelTable buildLabelTable(const MovieData& movie) {
    int n = movieFrameCount(movie);
    // At least 1, so both ends below exist. Keyframes at 0 for 5 frames and at 5 for 3 make 8
    // frames, with the last label on frame 7; a one-frame movie carries both on frame 0.
    LabelTable labels(n);
    labels[0].emplace_back(kFirstFrameLabel);
    labels[n - 1].emplace_back(kLastFrameLabel);
    bool flipbook = movie.layers.front().flipbook;
    for (const auto& layer : movie.layers) {
        for (const auto& k : layer.keyframes)
            if (k.label && k.index < n) labels[k.index].push_back(*k.label);
        if (flipbook) break;
    }
    return labels;
}

// Blends a straight line with a quadratic curve, weighted by the size of `ease`. Halfway, at t
// 0.5, an ease of 1 gives 0.25, -1 gives 0.75, and 0.5 gives 0.5 * 0.25 + 0.5 * 0.5 = 0.375. The
// ends 0 and 1 stay put for any ease.
float easeFraction(float t, float ease) {
    if (ease == 0) return t;
    float curve;
    if (ease < 0) {
        curve = 1 - (1 - t) * (1 - t);
        ease = -ease;
    } else {
        curve = t * t;
    }
    return ease * curve + (1 - ease) * t;
}

}  // namespace bw
