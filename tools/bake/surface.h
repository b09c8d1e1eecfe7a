// Owned cairo image surfaces (premultiplied ARGB32) and the few pixel operations the baker needs.
#pragma once

#include <cairo.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace bw::bake {

struct SurfaceDeleter {
    void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
using Surface = std::shared_ptr<cairo_surface_t>;

// A cleared surface; fails with a BakeError when cairo cannot make it. An opaque one has no alpha and
// is written as an RGB PNG.
Surface makeSurface(int width, int height, bool opaque = false);
int widthOf(const Surface& s);
int heightOf(const Surface& s);

// The smallest rectangle holding every pixel with any alpha; width 0 when the surface is empty.
struct PixelRect {
    int x = 0, y = 0, width = 0, height = 0;
};
PixelRect opaqueBounds(const Surface& s);
Surface crop(const Surface& s, const PixelRect& r);
// A hash of the size and pixels, and whether two surfaces hold the same pixels.
std::uint64_t pixelHash(const Surface& s);
bool samePixels(const Surface& a, const Surface& b);
// Every pixel has full alpha.
bool isOpaque(const Surface& s);
// Moves every pixel to the nearest 16-bit 5:6:5 colour, spreading each pixel's error over the pixels
// still to come (Floyd-Steinberg), so that gradients keep no bands when the game holds the picture in
// 16 bits. Colours stay 8 bits a channel, each on a 5:6:5 level with its high bits repeated below.
void ditherTo565(const Surface& s);

// Draws `src` at (x, y) of `dst` and repeats its outermost rows and columns `extrude` pixels outwards,
// so that filtering at a picture's edge never samples its neighbour in the atlas.
void blitExtruded(const Surface& dst, const Surface& src, int x, int y, int extrude);

std::vector<unsigned char> encodePng(const Surface& s);
// Opaque pictures only: alpha is dropped.
std::vector<unsigned char> encodeJpeg(const Surface& s, int quality);
void writeFile(const std::string& path, const std::vector<unsigned char>& bytes);

}  // namespace bw::bake
