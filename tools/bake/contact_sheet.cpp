/*
 * Draws chosen frames of a part or movie into a grid of equal cells with captions. A single
 * recursive walk serves three passes: Measure gathers the bounds of all shown frames, then each
 * cell is drawn with Picture and after it HitBoxes. In the walk, movie places the current keyframe
 * of each layer and symbol either draws a part or goes down into a nested movie. Measuring must be
 * finished before the sheet is made, as the cell size and the place of the origin come from it.
 */
#include "bake/contact_sheet.h"

#include "bake/bake_error.h"

#include <fmt/core.h>
#include <algorithm>
#include <cmath>

namespace bw::bake {

namespace {

// Both are in points of the sheet, before `scale` turns them into pixels. The padding goes on all
// four sides.
constexpr double kCellPadding = 16;
constexpr double kCaption = 34;
constexpr int kMaxFrames = 240;

// The rfind from position 0 asks whether the name begins with "hit": "hit_body" does, "white_hit"
// does not.
bool isHitLayer(const std::string& name) { return name.rfind("hit", 0) == 0 || name == "shoot_point"; }

// The keyframe values at frame f, as the game places them (eased towards the next keyframe).
Keyframe placementAt(const Layer& layer, std::size_t k, int f) {
    // A copy, so the library's keyframe stays as it is. What is not mixed below, such as the
    // symbol shown and the pivot, holds until the next keyframe.
    Keyframe v = layer.keyframes[k];
    if (k + 1 >= layer.keyframes.size() || f == v.index || !v.tweened) return v;
    const Keyframe& next = layer.keyframes[k + 1];
    double t = static_cast<double>(f - v.index) / v.duration;
    // The size of `ease` says how much of the curve is mixed in, its sign which end is slow:
    // positive starts slowly, negative ends slowly. Halfway, at t 0.5, an ease of 1 gives 0.25,
    // 0.5 gives 0.375 and -1 gives 0.75.
    if (v.ease != 0) {
        double e = v.ease;
        double curve = t * t;
        if (e < 0) {
            curve = 1 - (1 - t) * (1 - t);
            e = -e;
        }
        t = e * curve + (1 - e) * t;
    }
    const auto mix = [t](Pair a, const Pair& b) {
        return Pair{a[0] + t * (b[0] - a[0]), a[1] + t * (b[1] - a[1])};
    };
    v.loc = mix(v.loc, next.loc);
    v.scale = mix(v.scale, next.scale);
    // Angles in radians mix as plain numbers: from 3 to -3 the turn goes through 0, not the short
    // way round.
    v.skew = mix(v.skew, next.skew);
    v.alpha += t * (next.alpha - v.alpha);
    return v;
}

// Measure first, then pictures, then hit boxes over them, so that no box hides behind the figure.
enum class Pass { Measure, Picture, HitBoxes };

// Carries one pass through movie and symbol, which call each other. It only refers to the sources,
// so they must outlive it.
struct Painter {
    const Sources& sources;
    Pass pass;
    // Starting at zero keeps the origin inside the bounds, so its cross falls within every cell.
    double x0 = 0, y0 = 0, x1 = 0, y1 = 0;  // what Measure saw, in device units

    void movie(cairo_t* cr, const Movie& m, int f, bool inHit, int depth) {
        // Later layers are painted over earlier ones.
        for (const Layer& layer : m.layers) {
            if (f >= layer.frameCount()) continue;
            // Finds the last keyframe that starts at or before f, which needs them in rising
            // order: with starts 0, 5 and 9, frame 7 uses the one at 5.
            std::size_t k = 0;
            while (k + 1 < layer.keyframes.size() && layer.keyframes[k + 1].index <= f) ++k;
            const Keyframe v = placementAt(layer, k, f);
            if (!v.ref || !v.visible) continue;
            // A nested movie runs on from the first of the keyframes in a row that show it.
            std::size_t first = k;
            while (first > 0 && layer.keyframes[first - 1].ref == v.ref) --first;
            // With the same symbol in keyframes 0 and 10, frame 12 shows its frame 12, not 2.
            const int nestedFrame = f - layer.keyframes[first].index;
            cairo_save(cr);
            // Cairo applies the last step to a point first: the pivot moves to zero, then scale
            // and skew act around it, then it lands on `loc`. Equal skews make a plain rotation.
            cairo_translate(cr, v.loc[0], v.loc[1]);
            cairo_matrix_t mt;
            cairo_matrix_init(&mt, v.scale[0] * std::cos(v.skew[1]), v.scale[0] * std::sin(v.skew[1]),
                              -v.scale[1] * std::sin(v.skew[0]), v.scale[1] * std::cos(v.skew[0]), 0, 0);
            cairo_transform(cr, &mt);
            cairo_translate(cr, -v.pivot[0], -v.pivot[1]);
            // Drawn as a group, overlapping children fade as one picture; faded one by one they
            // would show through each other. Hit boxes do not fade.
            const bool group = pass == Pass::Picture && v.alpha < 1;
            if (group) cairo_push_group(cr);
            symbol(cr, *v.ref, nestedFrame, inHit || isHitLayer(layer.name), depth + 1);
            if (group) {
                cairo_pop_group_to_source(cr);
                cairo_paint_with_alpha(cr, v.alpha);
            }
            cairo_restore(cr);
        }
    }

    void symbol(cairo_t* cr, const std::string& name, int frame, bool inHit, int depth) {
        // Ends the recursion when a movie contains itself, directly or through others.
        if (depth > 32) return;
        if (const auto part = sources.parts.find(name); part != sources.parts.end()) {
            const Part& p = part->second;
            cairo_save(cr);
            // The shift comes after the scale and so counts in the part's pixels: with density 2
            // and origin 10, pixel 30 lands at 10.
            cairo_scale(cr, 1.0 / p.density, 1.0 / p.density);
            cairo_translate(cr, -p.origin[0], -p.origin[1]);
            const double w = widthOf(p.pixels), h = heightOf(p.pixels);
            if (pass == Pass::Measure) {
                // Under rotation or skew any corner may be the outermost, so all four are taken.
                for (const Pair& c : {Pair{0, 0}, Pair{w, 0}, Pair{0, h}, Pair{w, h}}) {
                    double x = c[0], y = c[1];
                    cairo_user_to_device(cr, &x, &y);
                    x0 = std::min(x0, x);
                    y0 = std::min(y0, y);
                    x1 = std::max(x1, x);
                    y1 = std::max(y1, y);
                }
            } else if (pass == Pass::Picture) {
                cairo_set_source_surface(cr, p.pixels.get(), 0, 0);
                cairo_paint(cr);
            } else if (inHit) {
                // Drawn in the part's own pixel space, so the line width scales with the part. The
                // fill keeps the path for the stroke.
                cairo_rectangle(cr, 0, 0, w, h);
                cairo_set_source_rgba(cr, 1, 0, 1, 0.15);
                cairo_fill_preserve(cr);
                cairo_set_source_rgba(cr, 1, 0, 1, 0.9);
                cairo_set_line_width(cr, 3);
                cairo_stroke(cr);
            }
            cairo_restore(cr);
            return;
        }
        const auto m = sources.movies.find(name);
        if (m == sources.movies.end()) return;
        // A nested movie loops: frame 13 of a movie with 5 frames shows frame 3. The 1 avoids a
        // division by zero for an empty movie.
        movie(cr, m->second, frame % std::max(m->second.frameCount(), 1), inHit, depth);
    }
};

}  // namespace

Surface drawContactSheet(const Sources& sources, const std::string& symbol, double scale, int every) {
    const bool isPart = sources.parts.count(symbol) > 0;
    const auto movie = sources.movies.find(symbol);
    // Only the symbol asked for must exist; an unknown name inside a movie draws nothing.
    if (!isPart && movie == sources.movies.end()) throw BakeError("no part or movie \"" + symbol + "\"");
    const int total = isPart ? 1 : std::max(movie->second.frameCount(), 1);
    std::vector<int> shown;
    // With `every` 10 and 25 frames this shows 0, 10, 20 and 24, besides the labelled ones. Once
    // kMaxFrames are chosen the rest is left out, labelled and last frames included.
    for (int f = 0; f < total && static_cast<int>(shown.size()) < kMaxFrames; ++f) {
        bool labelled = false;
        if (!isPart)
            for (const Layer& l : movie->second.layers)
                for (const Keyframe& k : l.keyframes) labelled = labelled || (k.label && k.index == f);
        if (f % std::max(every, 1) == 0 || labelled || f == total - 1) shown.push_back(f);
    }
    const int frames = static_cast<int>(shown.size());

    // Measure every frame to learn the common cell size.
    Painter measure{sources, Pass::Measure};
    {
        // One pixel is enough, since Measure only transforms points. The context is unscaled, so
        // its device units are points of the sheet.
        Surface scratch = makeSurface(1, 1);
        cairo_t* cr = cairo_create(scratch.get());
        for (int f : shown) measure.symbol(cr, symbol, f, false, 0);
        cairo_destroy(cr);
    }
    const double x0 = measure.x0, y0 = measure.y0, x1 = measure.x1, y1 = measure.y1;
    Painter picture{sources, Pass::Picture}, hits{sources, Pass::HitBoxes};
    const double cellW = x1 - x0 + 2 * kCellPadding, cellH = y1 - y0 + 2 * kCellPadding;
    // Rows are kept to about 3200 pixels: cells of 200 points at scale 2 go 8 to a row. A wider
    // cell still gets a row of its own.
    const int perRow = std::max(1, static_cast<int>(std::floor(3200 / (cellW * scale))));
    const int rows = (frames + perRow - 1) / perRow;
    const int columns = std::min(frames, perRow);
    Surface out = makeSurface(static_cast<int>(std::ceil(columns * cellW * scale)),
                              static_cast<int>(std::ceil(rows * (cellH + kCaption) * scale)));
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_rgb(cr, 0.93, 0.91, 0.86);
    cairo_paint(cr);
    cairo_scale(cr, scale, scale);
    for (int cell = 0; cell < frames; ++cell) {
        const int f = shown[cell];
        const int column = cell % perRow, row = cell / perRow;
        const double cx = column * cellW, cy = row * (cellH + kCaption);
        cairo_save(cr);
        cairo_rectangle(cr, cx + 1, cy + 1, cellW - 2, cellH - 2);
        cairo_set_source_rgb(cr, (cell % 2) ? 0.80 : 0.84, 0.82, 0.78);
        cairo_fill(cr);
        // Puts the corner of the common bounds just inside the padding, so the origin sits at the
        // same spot in every cell. With x0 at -50 it lies 66 points from the cell's left edge.
        cairo_translate(cr, cx + kCellPadding - x0, cy + kCellPadding - y0);
        picture.symbol(cr, symbol, f, false, 0);
        hits.symbol(cr, symbol, f, false, 0);
        // The origin.
        cairo_set_source_rgba(cr, 0.1, 0.3, 0.9, 0.9);
        cairo_set_line_width(cr, 1.5);
        cairo_move_to(cr, -6, 0);
        cairo_line_to(cr, 6, 0);
        cairo_move_to(cr, 0, -6);
        cairo_line_to(cr, 0, 6);
        cairo_stroke(cr);
        cairo_restore(cr);

        // Written after the restore, in sheet coordinates, into the strip below the cell.
        std::string caption = std::to_string(f);
        if (!isPart)
            for (const Layer& l : movie->second.layers)
                for (const Keyframe& k : l.keyframes)
                    if (k.label && k.index == f) caption += "  " + *k.label;
        cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
        cairo_set_font_size(cr, 14);
        cairo_set_source_rgb(cr, 0.17, 0.08, 0.06);
        cairo_move_to(cr, cx + 6, cy + cellH + 20);
        cairo_show_text(cr, caption.c_str());
    }
    cairo_destroy(cr);
    return out;
}

}  // namespace bw::bake
