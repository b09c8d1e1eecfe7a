/*
 * Creates cairo image surfaces, works on their pixels directly and encodes them as PNG or JPEG
 * bytes for writeFile. Pixels are 32-bit words with alpha in the top byte and colours
 * premultiplied by it; in an RGB24 surface the top byte is unused. Direct access has to follow
 * cairo's rule: flush before touching the pixels, mark dirty after changing them. A const Surface&
 * protects only the handle: ditherTo565 and blitExtruded change the pixels behind it. The format
 * chosen in makeSurface later decides whether encodePng writes alpha.
 */
#include "bake/surface.h"

#include "bake/bake_error.h"

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <png.h>
#include <stb_image_write.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace bw::bake {

// Sizes below 1 are raised to 1, so an empty box still gives a surface of one pixel.
Surface makeSurface(int width, int height, bool opaque) {
    Surface s(cairo_image_surface_create(opaque ? CAIRO_FORMAT_RGB24 : CAIRO_FORMAT_ARGB32,
                                         std::max(width, 1), std::max(height, 1)),
              SurfaceDeleter{});
    // Cairo reports a failure through the status of the surface it returns, not through a null
    // pointer.
    if (cairo_surface_status(s.get()) != CAIRO_STATUS_SUCCESS)
        throw BakeError("cannot make a picture of " + std::to_string(width) + "x" + std::to_string(height));
    return s;
}

int widthOf(const Surface& s) { return cairo_image_surface_get_width(s.get()); }
int heightOf(const Surface& s) { return cairo_image_surface_get_height(s.get()); }

namespace {
// The stride counts bytes, so it is applied to the byte pointer before the cast to pixels.
std::uint32_t* row(const Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(cairo_image_surface_get_data(s.get()) +
                                            static_cast<std::ptrdiff_t>(y) *
                                                cairo_image_surface_get_stride(s.get()));
}
}  // namespace

// Any alpha above 0 counts, so faint antialiased edges are inside the box. Visible columns 3 to 7
// give x 3 and width 7 - 3 + 1 = 5. With no visible pixel x1 stays -1 and the result is an empty
// rectangle, which SheetRenderer::render takes as an invisible part.
PixelRect opaqueBounds(const Surface& s) {
    cairo_surface_flush(s.get());
    const int w = widthOf(s), h = heightOf(s);
    int x0 = w, y0 = h, x1 = -1, y1 = -1;
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            if ((p[x] >> 24) == 0) continue;
            x0 = std::min(x0, x);
            x1 = std::max(x1, x);
            y0 = std::min(y0, y);
            y1 = std::max(y1, y);
        }
    }
    if (x1 < 0) return {};
    return {x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

Surface crop(const Surface& s, const PixelRect& r) {
    Surface out = makeSurface(r.width, r.height);
    cairo_t* cr = cairo_create(out.get());
    cairo_set_source_surface(cr, s.get(), -r.x, -r.y);
    // SOURCE copies colour and alpha as they are instead of blending. Where the rectangle reaches
    // past the source, the result is transparent.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return out;
}

// The size goes into the starting value, so a 2x8 and a 4x4 picture of one colour start from
// different values. Different pictures can still share a hash; samePixels gives the certain
// answer.
std::uint64_t pixelHash(const Surface& s) {
    cairo_surface_flush(s.get());
    const int w = widthOf(s), h = heightOf(s);
    std::uint64_t hash =
        1469598103934665603ull ^ (static_cast<std::uint64_t>(w) << 32 | static_cast<std::uint32_t>(h));
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x) hash = (hash ^ p[x]) * 1099511628211ull;  // FNV-1a over whole pixels
    }
    return hash;
}

// Compares row by row, leaving out any padding after the visible pixels.
bool samePixels(const Surface& a, const Surface& b) {
    const int w = widthOf(a), h = heightOf(a);
    if (w != widthOf(b) || h != heightOf(b)) return false;
    cairo_surface_flush(a.get());
    cairo_surface_flush(b.get());
    for (int y = 0; y < h; ++y)
        if (std::memcmp(row(a, y), row(b, y), static_cast<std::size_t>(w) * 4) != 0) return false;
    return true;
}

bool isOpaque(const Surface& s) {
    cairo_surface_flush(s.get());
    // The unused top byte of RGB24 says nothing about opacity, so the format answers before any
    // pixel is read.
    if (cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_RGB24) return true;
    const int w = widthOf(s), h = heightOf(s);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x)
            if ((p[x] >> 24) != 255) return false;
    }
    return true;
}

// Floyd-Steinberg dithering: each channel is rounded to the nearest level of 5 or 6 bits, and the
// rounding error is passed on to pixels not yet visited. The result stays in 8 bits per channel,
// but holds only values that 565 can show. Alpha is left alone.
void ditherTo565(const Surface& s) {
    cairo_surface_flush(s.get());
    const int w = widthOf(s), h = heightOf(s);
    constexpr int kBits[3] = {5, 6, 5};  // red, green, blue
    constexpr int kShift[3] = {16, 8, 0};
    // Errors carried to this row and the next, in 1/16 of a level of 8 bits, two pixels wider for the edges.
    std::vector<int> here(static_cast<std::size_t>(w + 2) * 3), next(here.size());
    for (int y = 0; y < h; ++y) {
        // After the swap this buffer still holds the errors of the row just finished, so it is
        // cleared before new ones are added.
        std::fill(next.begin(), next.end(), 0);
        std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            std::uint32_t out = p[x] & 0xff000000u;
            for (int c = 0; c < 3; ++c) {
                // Column x is kept at x + 1, so the left neighbour of the first pixel and the
                // right neighbour of the last have slots of their own and need no test.
                const std::size_t at = static_cast<std::size_t>(x + 1) * 3 + c;
                const int wanted =
                    std::clamp(static_cast<int>((p[x] >> kShift[c]) & 255) * 16 + here[at], 0, 255 * 16);
                const int top = (1 << kBits[c]) - 1;
                // Red 100 with no carried error: wanted is 1600, level is (1600 * 31 + 2040) /
                // 4080 = 12, and shown is 96 | 3 = 99. The error of 1600 - 1584 = 16 leaves 7 to
                // the right and 3, 5 and 1 below.
                const int level = (wanted * top + 255 * 8) / (255 * 16);
                // Repeating the top bits in the low ones spreads the levels over the full range,
                // so level 31 becomes 255 and not 248.
                const int shown = (level << (8 - kBits[c])) | (level >> (2 * kBits[c] - 8));
                const int error = wanted - shown * 16;
                here[at + 3] += error * 7 / 16;
                next[at - 3] += error * 3 / 16;
                next[at] += error * 5 / 16;
                next[at + 3] += error / 16;
                out |= static_cast<std::uint32_t>(shown) << kShift[c];
            }
            p[x] = out;
        }
        std::swap(here, next);
    }
    cairo_surface_mark_dirty(s.get());
}

// Copies src with its corner at (x, y) and repeats its edge pixels `extrude` times around it. A
// source 4 wide at x 10 with extrude 2 fills columns 8 to 15, where 8 and 9 repeat the first
// column and 14 and 15 the last. Pixels are overwritten, not blended, and those outside dst are
// skipped.
void blitExtruded(const Surface& dst, const Surface& src, int x, int y, int extrude) {
    cairo_surface_flush(src.get());
    cairo_surface_flush(dst.get());
    const int w = widthOf(src), h = heightOf(src);
    const int dw = widthOf(dst), dh = heightOf(dst);
    for (int sy = -extrude; sy < h + extrude; ++sy) {
        const int dy = y + sy;
        if (dy < 0 || dy >= dh) continue;
        const std::uint32_t* from = row(src, std::clamp(sy, 0, h - 1));
        std::uint32_t* to = row(dst, dy);
        for (int sx = -extrude; sx < w + extrude; ++sx) {
            const int dx = x + sx;
            if (dx >= 0 && dx < dw) to[dx] = from[std::clamp(sx, 0, w - 1)];
        }
    }
    cairo_surface_mark_dirty(dst.get());
}

std::vector<unsigned char> encodePng(const Surface& s) {
    cairo_surface_flush(s.get());
    const int w = widthOf(s), h = heightOf(s);
    const bool opaque = cairo_image_surface_get_format(s.get()) == CAIRO_FORMAT_RGB24;
    const int channels = opaque ? 3 : 4;
    std::vector<unsigned char> bytes;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    // libpng reports errors by jumping back to this setjmp, where the structures are freed and the
    // error becomes an exception. A failed allocation takes the same branch.
    if (!info || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        throw BakeError("cannot encode a PNG");
    }
    png_set_write_fn(
        png, &bytes,
        [](png_structp p, png_bytep data, png_size_t length) {
            // libpng delivers the file in pieces, so each is appended to the vector passed as its
            // I/O pointer.
            auto* out = static_cast<std::vector<unsigned char>*>(png_get_io_ptr(p));
            out->insert(out->end(), data, data + length);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), 8,
                 opaque ? PNG_COLOR_TYPE_RGB : PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    // One filter and a light compression: an atlas encodes several times faster than with every
    // filter tried on each row, for files a few per cent larger, which the game reads as fast.
    png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_UP);
    png_set_compression_level(png, 3);
    png_write_info(png, info);
    std::vector<unsigned char> line(static_cast<std::size_t>(w) * channels);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            const std::uint32_t a = opaque ? 255 : p[x] >> 24;
            unsigned char* o = &line[static_cast<std::size_t>(x) * channels];
            for (int c = 0; c < 3; ++c) {
                const std::uint32_t v = (p[x] >> (16 - 8 * c)) & 255;  // premultiplied red, green, blue
                // PNG stores colours that are not premultiplied, so alpha is divided out with
                // rounding: a stored 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. Alpha 0
                // would divide by zero and gets black; alpha 255 returns the value unchanged.
                o[c] = static_cast<unsigned char>(a == 0 ? 0 : (v * 255 + a / 2) / a);
            }
            if (!opaque) o[3] = static_cast<unsigned char>(a);
        }
        png_write_row(png, line.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return bytes;
}

// Alpha is dropped and the premultiplied colour is kept, so a partly transparent pixel comes out
// as if laid over black.
std::vector<unsigned char> encodeJpeg(const Surface& s, int quality) {
    cairo_surface_flush(s.get());
    const int w = widthOf(s), h = heightOf(s);
    std::vector<unsigned char> rgb(static_cast<std::size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        const std::uint32_t* p = row(s, y);
        for (int x = 0; x < w; ++x) {
            unsigned char* o = &rgb[(static_cast<std::size_t>(y) * w + x) * 3];
            o[0] = static_cast<unsigned char>(p[x] >> 16);
            o[1] = static_cast<unsigned char>(p[x] >> 8);
            o[2] = static_cast<unsigned char>(p[x]);
        }
    }
    std::vector<unsigned char> bytes;
    // The encoder calls this repeatedly with small blocks, so it has to append.
    const auto sink = [](void* closure, void* data, int size) {
        auto* out = static_cast<std::vector<unsigned char>*>(closure);
        const auto* b = static_cast<unsigned char*>(data);
        out->insert(out->end(), b, b + size);
    };
    if (!stbi_write_jpg_to_func(sink, &bytes, w, h, 3, rgb.data(), quality))
        throw BakeError("cannot encode a JPEG");
    return bytes;
}

void writeFile(const std::string& path, const std::vector<unsigned char>& bytes) {
    const std::filesystem::path p(path);
    // A bare file name has no parent, and there is then no folder to create.
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    // The bytes go to a neighbouring file that is renamed at the end, so a failed write leaves an
    // earlier file at `path` as it was. The inner block closes the stream before the rename.
    const std::string temp = path + ".part";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        if (!out) fail(path, 0, "cannot write");
    }
    std::filesystem::rename(temp, path);
}

}  // namespace bw::bake
