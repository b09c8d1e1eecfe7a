// What the game needs of the graphics device: textures and one kind of batched, textured triangle.
#pragma once

#include <cstdint>
#include <vector>

namespace bw::platform {

// One vertex of the game's only shader. Positions are stage points; colours are premultiplied.
struct Vertex {
    float x, y;
    float u, v;
    float r, g, b, a;
    float brightness;  // -1 to 1, added after the texture colour (times its alpha)
    float texture;     // index into the textures bound for this draw
};

class Gpu {
public:
    static constexpr int kMaxBoundTextures = 8;

    virtual ~Gpu() = default;
    // Premultiplied RGBA8, row by row. Returns 0 when the device refuses it.
    virtual std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // An opaque picture at 16 bits a pixel: 5 bits red, 6 green, 5 blue, red in the high bits.
    virtual std::uint32_t createOpaqueTexture(int width, int height, const std::uint16_t* rgb565) = 0;
    // A white picture whose coverage varies, at 16 bits a pixel: pairs of grey and alpha, premultiplied
    // (grey equals alpha for pure white). It samples as grey in red, green and blue.
    virtual std::uint32_t createMaskTexture(int width, int height, const std::uint8_t* greyAlpha) = 0;
    virtual void destroyTexture(std::uint32_t texture) = 0;
    // Starts a frame: the stage's size in points and the clear colour (0xRRGGBB).
    virtual void beginFrame(float stageWidth, float stageHeight, std::uint32_t clearColour) = 0;
    // Quads, four vertices each, drawn with up to kMaxBoundTextures textures at once.
    virtual void drawQuads(const std::vector<Vertex>& vertices,
                           const std::vector<std::uint32_t>& textures) = 0;
    // How many texture reads a pixel of a batch binding `textures` textures costs.
    virtual int readsPerPixel(int textures) const { return textures; }
    virtual void endFrame() = 0;
    // The last frame as RGBA8 rows, top row first (for screenshots).
    virtual std::vector<std::uint8_t> readPixels(int& width, int& height) = 0;
};

}  // namespace bw::platform
