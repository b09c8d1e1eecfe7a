/*
 * Turns YAML symbol files into movies made of layers and keyframes, then checks a finished library
 * of them. For a movie with a rig, readSymbolFile gathers the slot values, loads the rig's file
 * and reads its layers through a second Reader that puts those values in place of $ names; the
 * movie's own layers follow. Values travel with the file and line to blame, because a value used
 * by a rig may be written in the movie's file. checkLibrary needs the movies to be read already,
 * since a keyframe may show a movie read after its own.
 */
#include "bake/symbols.h"

#include "bake/bake_error.h"

#include <fmt/core.h>
#include <yaml-cpp/yaml.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <numbers>
#include <set>

namespace bw::bake {

namespace {

// yaml-cpp counts lines from 0, so a node on a file's first line gives 0 + 1 = 1.
int lineOf(const YAML::Node& n) { return n.Mark().line + 1; }

// The values that a movie gives to its rig's slots, and which of them were taken.
struct Slots {
    std::string movieFile;
    std::string prefix;  // for ref slots without a value of their own
    YAML::Node with;
    // Filled by Reader::resolve and compared with the keys of `with` once the rig is read.
    std::set<std::string> used;
};

// A value as written: its node and the file that holds it (a slot's value lives in the movie's file).
struct Value {
    YAML::Node node;
    std::string file;
    // Kept apart from the node, because a node that resolve builds from the parts prefix has no
    // position in a file.
    int line;
};

// Reads the nodes of a movie, in the rig's file or in the movie's own file, replacing slots.
class Reader {
public:
    // With null slots, as for a movie's own file, a text that starts with $ stays as written. The
    // Slots are not owned and must outlive the Reader.
    Reader(std::string file, Slots* slots) : file_(std::move(file)), slots_(slots) {}

    const std::string& file() const { return file_; }

    [[noreturn]] void failAt(const YAML::Node& n, const std::string& what) const {
        fail(file_, lineOf(n), what);
    }
    [[noreturn]] static void failAt(const Value& v, const std::string& what) { fail(v.file, v.line, what); }

    // A slot's value, or the node itself. A ref slot may take its value from the parts prefix.
    Value resolve(const YAML::Node& n, bool forRef = false) {
        // A lone "$" names no slot and passes through as plain text.
        if (!slots_ || !n.IsScalar() || n.Scalar().size() < 2 || n.Scalar()[0] != '$')
            return {n, file_, lineOf(n)};
        const std::string slot = n.Scalar().substr(1);
        if (slots_->with && slots_->with[slot]) {
            // Noted here so that readSymbolFile can report the keys of `with` that the rig did not
            // ask for. The value is not resolved a second time: if it reads "$b", it stays the
            // text "$b".
            slots_->used.insert(slot);
            const YAML::Node value = slots_->with[slot];
            return {value, slots_->movieFile, lineOf(value)};
        }
        // With the prefix "zombie_", a ref of "$head" becomes "zombie_head". Other fields get no
        // such default, because the prefix builds symbol names.
        if (forRef && !slots_->prefix.empty()) return {YAML::Node(slots_->prefix + slot), file_, lineOf(n)};
        fail(file_, lineOf(n), "slot $" + slot + " has no value in " + slots_->movieFile);
    }

    std::string text(const YAML::Node& n, const char* what) {
        const Value v = resolve(n);
        if (!v.node.IsScalar()) failAt(v, std::string(what) + " must be a text");
        return v.node.Scalar();
    }

    double number(const YAML::Node& n, const char* what) { return number(resolve(n), what); }

    // Both ends are allowed, so an alpha of exactly 0 or 1 passes.
    double numberWithin(const YAML::Node& n, const char* what, double low, double high) {
        const Value v = resolve(n);
        const double d = number(v, what);
        if (d < low || d > high) failAt(v, fmt::format("{} must lie between {} and {}", what, low, high));
        return d;
    }

    int whole(const YAML::Node& n, const char* what, int low = std::numeric_limits<int>::min()) {
        const Value v = resolve(n);
        int i = 0;
        try {
            if (!v.node.IsScalar()) failAt(v, std::string(what) + " must be a whole number");
            // A text such as "2.5" or "ten" makes as<int> throw, and the handler turns that into a
            // fault with a file and line.
            i = v.node.as<int>();
        } catch (const YAML::Exception&) {
            failAt(v, std::string(what) + " must be a whole number");
        }
        if (i < low) failAt(v, fmt::format("{} must be {} or more", what, low));
        return i;
    }

    bool flag(const YAML::Node& n, const char* what) {
        const Value v = resolve(n);
        try {
            // yaml-cpp also takes yes/no and on/off. A text that is none of these throws and ends
            // in the same failure below as a map or a list.
            if (v.node.IsScalar()) return v.node.as<bool>();
        } catch (const YAML::Exception&) {
        }
        failAt(v, std::string(what) + " must be true or false");
    }

    // With oneForBoth a single number fills both places: a scale of 0.5 becomes {0.5, 0.5}.
    Pair pair(const YAML::Node& n, const char* what, bool oneForBoth = false) {
        const Value v = resolve(n);
        if (oneForBoth && v.node.IsScalar()) {
            const double d = number(v, what);
            return {d, d};
        }
        if (!v.node.IsSequence() || v.node.size() != 2) failAt(v, std::string(what) + " must be [x, y]");
        // The two entries are read as they stand, without resolve. A slot can therefore stand for
        // the whole pair, while "$x" inside [x, y] fails as not a number.
        return {number({v.node[0], v.file, lineOf(v.node[0])}, what),
                number({v.node[1], v.file, lineOf(v.node[1])}, what)};
    }

private:
    static double number(const Value& v, const char* what) {
        try {
            if (v.node.IsScalar()) return v.node.as<double>();
        } catch (const YAML::Exception&) {
        }
        failAt(v, std::string(what) + " must be a number");
    }

    std::string file_;
    Slots* slots_;
};

// The readers test optional fields by presence alone, so without this check a misspelt field would
// be ignored silently. It also makes sure that the node is a map before fields are looked up by
// name.
void onlyKeys(Reader& r, const YAML::Node& map, std::initializer_list<const char*> keys, const char* what) {
    if (!map.IsMap()) r.failAt(map, std::string(what) + " must be a map");
    for (const auto& kv : map) {
        const std::string key = kv.first.Scalar();
        bool known = false;
        for (const char* k : keys) known = known || key == k;
        if (!known) r.failAt(kv.first, "unknown field \"" + key + "\" in " + what);
    }
}

// `start` is the frame at which the previous keyframe ended, or 0 for a layer's first one.
Keyframe readKeyframe(Reader& r, const YAML::Node& n, int start) {
    onlyKeys(r, n,
             {"index", "duration", "ref", "loc", "scale", "rotate", "skew", "pivot", "alpha", "visible",
              "ease", "tweened", "label"},
             "a keyframe");
    Keyframe k;
    k.where = {r.file(), lineOf(n)};
    k.index = start;
    if (n["index"]) {
        // An index cannot move a keyframe; it merely confirms the running position. After a
        // keyframe at 0 with duration 5, the next may say 5 or leave the field out.
        k.index = r.whole(n["index"], "index");
        if (k.index != start)
            r.failAt(n["index"], "keyframe starts at " + std::to_string(k.index) +
                                     ", but the one before ends at " + std::to_string(start));
    }
    if (n["duration"]) {
        // At least one frame, so that the next keyframe starts later than this one.
        k.duration = r.whole(n["duration"], "duration", 1);
    }
    if (n["ref"]) {
        const Value v = r.resolve(n["ref"], true);
        if (!v.node.IsScalar() || v.node.Scalar().empty()) Reader::failAt(v, "ref must be a symbol name");
        k.ref = v.node.Scalar();
        // A ref taken from `with` points to the movie's file here, so checkLibrary blames the line
        // where the name was written.
        k.refWhere = {v.file, v.line};
    }
    if (n["loc"]) k.loc = r.pair(n["loc"], "loc");
    if (n["scale"]) k.scale = r.pair(n["scale"], "scale", true);
    if (n["skew"]) k.skew = r.pair(n["skew"], "skew");
    // A rotation turns both axes alike, so it is added to the two skew angles in radians. It must
    // come after skew is read, or that would overwrite it: skew [0.1, 0] with rotate 90 gives
    // about [1.671, 1.571].
    if (n["rotate"]) {
        const double turn = r.number(n["rotate"], "rotate") * std::numbers::pi / 180;
        k.skew = {k.skew[0] + turn, k.skew[1] + turn};
    }
    if (n["pivot"]) k.pivot = r.pair(n["pivot"], "pivot");
    if (n["alpha"]) {
        k.alpha = r.numberWithin(n["alpha"], "alpha", 0, 1);
    }
    if (n["visible"]) k.visible = r.flag(n["visible"], "visible");
    if (n["ease"]) {
        k.ease = r.numberWithin(n["ease"], "ease", -1, 1);
    }
    if (n["tweened"]) k.tweened = r.flag(n["tweened"], "tweened");
    if (n["label"]) k.label = r.text(n["label"], "label");
    return k;
}

void readLayers(Reader& r, const YAML::Node& layers, std::vector<Layer>& out) {
    if (!layers.IsSequence()) r.failAt(layers, "layers must be a list");
    for (const YAML::Node& n : layers) {
        onlyKeys(r, n, {"name", "keyframes", "flipbook"}, "a layer");
        Layer layer;
        layer.where = {r.file(), lineOf(n)};
        if (!n["name"]) r.failAt(n, "a layer needs a name");
        layer.name = r.text(n["name"], "name");
        if (n["flipbook"]) layer.flipbook = r.flag(n["flipbook"], "flipbook");
        const YAML::Node keys = n["keyframes"];
        if (!keys || !keys.IsSequence() || keys.size() == 0)
            r.failAt(n, "layer \"" + layer.name + "\" needs keyframes");
        int start = 0;
        for (const YAML::Node& k : keys) {
            layer.keyframes.push_back(readKeyframe(r, k, start));
            // Keyframes lie end to end: one at 5 that lasts 3 frames makes the next start at 8.
            start = layer.keyframes.back().index + layer.keyframes.back().duration;
        }
        out.push_back(std::move(layer));
    }
}

YAML::Node load(const std::string& file) {
    try {
        // BadFile derives from YAML::Exception, so its handler has to come first. A file that
        // cannot be opened has no line to name and is reported at 0.
        return YAML::LoadFile(file);
    } catch (const YAML::BadFile&) {
        fail(file, 0, "cannot read");
    } catch (const YAML::Exception& e) {
        fail(file, e.mark.line + 1, e.msg);
    }
}

}  // namespace

std::string Rigs::fileOf(const std::string& name, const Where& from) const {
    const std::filesystem::path p = std::filesystem::path(folder_) / (name + ".yaml");
    // The name is tested before the disk is asked, so an empty name or one with a slash is refused
    // even if such a file exists.
    if (name.empty() || name.find('/') != std::string::npos || !std::filesystem::is_regular_file(p))
        fail(from.file, from.line, "no rig \"" + name + "\" in " + folder_);
    return p.string();
}

std::vector<Movie> readSymbolFile(const std::string& file, const Rigs& rigs) {
    const YAML::Node root = load(file);
    std::vector<Movie> movies;
    // An empty file is valid and gives no movies.
    if (!root || root.IsNull()) return movies;
    Reader own(file, nullptr);
    if (!root.IsMap()) own.failAt(root, "a symbol file is a map of movie names to movies");
    for (const auto& kv : root) {
        Movie movie;
        movie.id = kv.first.Scalar();
        movie.where = {file, lineOf(kv.first)};
        const YAML::Node body = kv.second;
        onlyKeys(own, body, {"rig", "parts", "with", "layers"}, "a movie");
        if (body["rig"]) {
            // Made anew for each movie, so values and used names do not leak into the next movie
            // that shares the rig.
            Slots slots;
            slots.movieFile = file;
            if (body["parts"]) slots.prefix = own.text(body["parts"], "parts");
            if (body["with"]) {
                slots.with = body["with"];
                if (!slots.with.IsMap()) own.failAt(slots.with, "with must be a map of slot names to values");
            }
            const std::string rigFile =
                rigs.fileOf(own.text(body["rig"], "rig"), {file, lineOf(body["rig"])});
            const YAML::Node rig = load(rigFile);
            Reader inRig(rigFile, &slots);
            onlyKeys(inRig, rig, {"layers"}, "a rig");
            if (!rig["layers"]) inRig.failAt(rig, "a rig needs layers");
            // The rig's layers go in first, and the movie's own are appended to the same list
            // further down.
            readLayers(inRig, rig["layers"], movie.layers);
            // This has to wait until the layers are read, because `used` is complete only then. A
            // key left over is most likely a misspelt slot, which would otherwise have no effect.
            if (slots.with)
                for (const auto& slot : slots.with)
                    if (!slots.used.count(slot.first.Scalar()))
                        own.failAt(slot.first, "rig \"" + body["rig"].Scalar() + "\" has no slot $" +
                                                   slot.first.Scalar());
        } else if (body["parts"] || body["with"]) {
            own.failAt(body, "parts and with belong to a movie made from a rig");
        }
        if (body["layers"]) readLayers(own, body["layers"], movie.layers);
        if (movie.layers.empty()) own.failAt(body, "movie \"" + movie.id + "\" has no layers");
        movies.push_back(std::move(movie));
    }
    return movies;
}

void checkLibrary(const Sources& sources) {
    for (const auto& [id, movie] : sources.movies) {
        for (const Layer& layer : movie.layers)
            for (const Keyframe& k : layer.keyframes)
                if (k.ref && !sources.parts.count(*k.ref) && !sources.movies.count(*k.ref))
                    fail(k.refWhere.file, k.refWhere.line,
                         "no part or movie \"" + *k.ref + "\" in this library");
        // A label and its "_stop" on one frame make a loop of no length.
        std::map<int, std::set<std::string>> labels;
        // Labels are gathered from all layers before the test, because "walk" may sit in one layer
        // and "walk_stop" in a later one, both on frame 4.
        for (const Layer& layer : movie.layers)
            for (const Keyframe& k : layer.keyframes)
                if (k.label) labels[k.index].insert(*k.label);
        for (const Layer& layer : movie.layers)
            for (const Keyframe& k : layer.keyframes)
                if (k.label && labels[k.index].count(*k.label + "_stop"))
                    fail(k.where.file, k.where.line,
                         "labels \"" + *k.label + "\" and \"" + *k.label + "_stop\" share frame " +
                             std::to_string(k.index));
    }
    // A movie that shows itself, however deep, would never end.
    enum class Mark { Unseen, Open, Done };
    // A movie not yet in the map gets the first enumerator, Unseen, when it is looked up.
    std::map<std::string, Mark> marks;
    // Walks depth first. Open movies are those on the path from the starting movie to this one, so
    // meeting an Open one again closes a circle: if A shows B and B shows A, the fault is reported
    // at B's keyframe.
    std::function<void(const Movie&)> visit = [&](const Movie& m) {
        marks[m.id] = Mark::Open;
        for (const Layer& layer : m.layers)
            for (const Keyframe& k : layer.keyframes) {
                if (!k.ref) continue;
                const auto it = sources.movies.find(*k.ref);
                // A ref that is no movie names a part, which shows nothing further.
                if (it == sources.movies.end()) continue;
                const Mark mark = marks[it->first];
                if (mark == Mark::Open)
                    fail(k.where.file, k.where.line,
                         "movie \"" + m.id + "\" shows \"" + *k.ref + "\", which shows it");
                if (mark == Mark::Unseen) visit(it->second);
            }
        // Done lets a movie shown in many places be walked once.
        marks[m.id] = Mark::Done;
    };
    // Starts from every movie not reached so far, so circles apart from the rest are found too.
    for (const auto& [id, movie] : sources.movies)
        if (marks[id] == Mark::Unseen) visit(movie);
}

}  // namespace bw::bake
