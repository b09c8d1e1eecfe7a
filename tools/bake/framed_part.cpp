/*
 * Turns one framed part into a half-size inside, its full-density edges and a movie that lays them
 * back together. splitFramedPart fixes the inside's rectangle, crops it and has halve shrink it.
 * compareUpscaled then filters the small picture back up, and a part whose inside differs too much
 * is refused before any edge is cut. The movie takes over the part's name, so references to that
 * name now lead to the pieces.
 */
#include "bake/framed_part.h"

#include "bake/bake_error.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace bw::bake {

namespace {

// Rows are found by cairo's stride, which may be wider than four bytes a pixel; x and y must lie
// inside the surface.
const std::uint8_t* pixelAt(const Surface& s, int x, int y) {
    return cairo_image_surface_get_data(s.get()) +
           static_cast<std::ptrdiff_t>(y) * cairo_image_surface_get_stride(s.get()) +
           static_cast<std::ptrdiff_t>(4) * x;
}

// Each pixel the mean of the four it replaces; premultiplied channels average without fringes.
Surface halve(const Surface& s) {
    // Drawing that cairo still holds back must reach memory before the bytes are read directly.
    cairo_surface_flush(s.get());
    const int w = widthOf(s) / 2, h = heightOf(s) / 2;
    Surface out = makeSurface(w, h);
    std::uint8_t* data = cairo_image_surface_get_data(out.get());
    const int stride = cairo_image_surface_get_stride(out.get());
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            for (int c = 0; c < 4; ++c) {
                const int sum = pixelAt(s, 2 * x, 2 * y)[c] + pixelAt(s, 2 * x + 1, 2 * y)[c] +
                                pixelAt(s, 2 * x, 2 * y + 1)[c] + pixelAt(s, 2 * x + 1, 2 * y + 1)[c];
                // Adding 2 rounds to nearest: a sum of 43 gives 11, and the largest sum, 1020,
                // gives 255 and still fits the byte.
                data[static_cast<std::ptrdiff_t>(y) * stride + static_cast<std::ptrdiff_t>(4) * x + c] =
                    static_cast<std::uint8_t>((sum + 2) / 4);
            }
    cairo_surface_mark_dirty(out.get());
    return out;
}

struct Worst {
    int difference = 0, x = 0, y = 0;
};

// Filters `half` back up to the size of `full` as the game's linear filtering does, edges clamped, and
// finds the pixel where the two differ most.
Worst compareUpscaled(const Surface& full, const Surface& half) {
    const int w = widthOf(half), h = heightOf(half);
    Worst worst;
    for (int y = 0; y < heightOf(full); ++y) {
        // Pixel centres are matched, not corners: rows 0, 1 and 2 of the full picture read the
        // half one at 0 (clamped from -0.25), 0.25 and 0.75. The clamp needs at least one row.
        const double v = std::clamp((y + 0.5) / 2 - 0.5, 0.0, h - 1.0);
        const int y0 = static_cast<int>(v), y1 = std::min(y0 + 1, h - 1);
        const double fy = v - y0;
        for (int x = 0; x < widthOf(full); ++x) {
            const double u = std::clamp((x + 0.5) / 2 - 0.5, 0.0, w - 1.0);
            const int x0 = static_cast<int>(u), x1 = std::min(x0 + 1, w - 1);
            const double fx = u - x0;
            for (int c = 0; c < 4; ++c) {
                const double top = pixelAt(half, x0, y0)[c] * (1 - fx) + pixelAt(half, x1, y0)[c] * fx;
                const double bottom = pixelAt(half, x0, y1)[c] * (1 - fx) + pixelAt(half, x1, y1)[c] * fx;
                const int d = static_cast<int>(
                    std::lround(std::abs(top * (1 - fy) + bottom * fy - pixelAt(full, x, y)[c])));
                // Strictly greater, so among equal differences the first in row order is the one
                // reported.
                if (d > worst.difference) worst = {d, x, y};
            }
        }
    }
    return worst;
}

}  // namespace

FramedPieces splitFramedPart(const Part& part) {
    const auto& [top, right, bottom, left] = part.frame;
    const int w = widthOf(part.pixels), h = heightOf(part.pixels);
    const auto failHere = [&](const std::string& why) {
        fail(part.where.file, part.where.line, "part \"" + part.symbol + "\": " + why);
    };
    // Halving gives one pixel a point only when it starts from two.
    if (part.density != kPixelsPerPoint) failHere("a framed part keeps the full density");
    // The inside spans whole points, so that it halves exactly; an odd pixel goes to the right or
    // bottom edge.
    const int x0 = left, y0 = top;
    // With 101 pixels across and edges of 10, the inside runs from 10 to 91; the odd pixel moves
    // x1 to 90 and the right edge becomes 11 wide.
    int x1 = w - right, y1 = h - bottom;
    // Two pixels are the least that halve to one; edges that overlap give a negative size and are
    // caught here too.
    if (x1 - x0 < 2 || y1 - y0 < 2)
        failHere(fmt::format("its frame leaves no inside in its {}x{} pixels", w, h));
    x1 -= (x1 - x0) % 2;
    y1 -= (y1 - y0) % 2;

    const Surface inside = crop(part.pixels, {x0, y0, x1 - x0, y1 - y0});
    // The joint is moved to the inside's corner, then halved with the pixels: 50 with x0 at 10
    // becomes 20. The empty frame marks the piece as not framed.
    Part small{part.symbol + ".inside",
               halve(inside),
               {(part.origin[0] - x0) / 2, (part.origin[1] - y0) / 2},
               part.where,
               false,
               1,
               {}};
    if (const Worst worst = compareUpscaled(inside, small.pixels); worst.difference > kFramedInsideTolerance)
        failHere(
            fmt::format("its inside has detail that one pixel a point loses ({} levels at {}, {} of the "
                        "part's pixels); widen the frame or draw the detail on it",
                        worst.difference, x0 + worst.x, y0 + worst.y));

    FramedPieces out;
    out.movie = {part.symbol, {}, part.where};
    // The symbol is copied into the keyframe before the piece is moved away. Layers and pieces are
    // added together, so they keep the same order.
    const auto add = [&](Part piece, const std::string& name) {
        Keyframe k;
        k.ref = piece.symbol;
        k.where = k.refWhere = part.where;
        out.movie.layers.push_back({name, {k}, false, part.where});
        out.pieces.push_back(std::move(piece));
    };
    add(std::move(small), "inside");
    // Top and bottom take the full width with the corners, left and right only the inside's
    // height, so the pieces neither overlap nor leave a gap.
    const struct {
        const char* name;
        PixelRect rect;
    } edges[] = {{"top", {0, 0, w, y0}},
                 {"bottom", {0, y1, w, h - y1}},
                 {"left", {0, y0, x0, y1 - y0}},
                 {"right", {x1, y0, w - x1, y1 - y0}}};
    for (const auto& [name, r] : edges) {
        // A side of width 0 gets no piece and no layer, unless the odd pixel gave it one.
        if (r.width <= 0 || r.height <= 0) continue;
        // Each piece keeps the part's joint, so that the movie shows every piece at (0, 0).
        add({part.symbol + "." + name,
             crop(part.pixels, r),
             {part.origin[0] - r.x, part.origin[1] - r.y},
             part.where,
             false,
             part.density,
             {}},
            name);
    }
    return out;
}

}  // namespace bw::bake
