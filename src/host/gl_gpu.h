// The game's one shader on OpenGL ES 2: batched quads, up to eight textures bound at once,
// premultiplied alpha and brightness per vertex.
#pragma once

#include <GLES2/gl2.h>

#include <array>

#include "platform/gpu.h"

namespace bw::host {

class GlGpu : public platform::Gpu {
public:
    // Needs a current GL ES 2 context. Throws std::runtime_error when the shader does not build.
    GlGpu();
    ~GlGpu() override;

    // Where the stage is drawn inside the drawable, in pixels (letterboxing leaves the rest black).
    void setViewport(int x, int y, int width, int height, int drawableWidth, int drawableHeight);

    std::uint32_t createTexture(int width, int height, const std::uint8_t* rgba) override;
    std::uint32_t createOpaqueTexture(int width, int height, const std::uint16_t* rgb565) override;
    std::uint32_t createMaskTexture(int width, int height, const std::uint8_t* greyAlpha) override;
    void destroyTexture(std::uint32_t texture) override;
    void beginFrame(float stageWidth, float stageHeight, std::uint32_t clearColour) override;
    void drawQuads(const std::vector<platform::Vertex>& vertices,
                   const std::vector<std::uint32_t>& textures) override;
    int readsPerPixel(int textures) const override { return programFor(textures, false).slots; }
    void endFrame() override {}
    std::vector<std::uint8_t> readPixels(int& width, int& height) override;
    std::size_t textureBytes() const { return textureBytes_; }

private:
    // One program each for 1, 2, 4 and 8 bound textures, without and with the brightness term.
    struct Program {
        GLuint id = 0;
        GLint projection = -1;
        int slots = 1;
        bool lit = false;
    };
    const Program& programFor(int textures, bool lit) const;
    std::array<Program, 8> programs_;
    float projection_[2] = {1, -1};
    GLuint vbo_ = 0;
    GLuint ibo_ = 0;
    std::size_t indexCapacity_ = 0;
    int vx_ = 0, vy_ = 0, vw_ = 1, vh_ = 1, dw_ = 1, dh_ = 1;
    // Uploads one texture of `bytesPerPixel`; 0 when GL refuses it.
    std::uint32_t upload(int width, int height, GLenum format, GLenum type, const void* pixels,
                         std::size_t bytesPerPixel);

    std::size_t textureBytes_ = 0;
    std::vector<std::pair<std::uint32_t, std::size_t>> sizes_;
};

}  // namespace bw::host
