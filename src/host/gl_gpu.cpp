/*
 * Draws batches of textured quads with OpenGL ES 2. The constructor builds the shader programs and
 * buffers; setViewport() records where the stage lies, beginFrame() applies that box, clears and
 * works out the projection, and drawQuads() picks a program, binds the batch's textures and draws.
 * drawQuads() sends the projection the last beginFrame() left in projection_, so beginFrame() has
 * to come first. Textures are made through upload(), which notes the bytes of each so that
 * destroyTexture() can take them off the total.
 */
#include "host/gl_gpu.h"

#include <fmt/format.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace bw::host {

namespace {

const char* kVertexShader = R"(
attribute vec2 aPosition;
attribute vec2 aUv;
attribute vec4 aColour;
attribute float aBrightness;
attribute float aTexture;
uniform vec4 uProjection;
varying vec2 vUv;
varying vec4 vColour;
varying float vBrightness;
varying float vTexture;
void main() {
    vUv = aUv;
    vColour = aColour;
    vBrightness = aBrightness;
    vTexture = aTexture;
    gl_Position = vec4(aPosition.x * uProjection.x + uProjection.z, aPosition.y * uProjection.y + uProjection.w, 0.0, 1.0);
}
)";

// GLSL ES 1.0 cannot index samplers with a varying, so the slot is chosen by branches. Every branch
// costs a software rasteriser a texture read per pixel, so each batch uses the shader with as few
// slots as it binds, and one without the brightness term when none of its quads is lit.
std::string fragmentShader(int slots, bool lit) {
    std::string src = fmt::format(R"(
precision mediump float;
uniform sampler2D uTex[{}];
varying vec2 vUv;
varying vec4 vColour;
varying float vBrightness;
varying float vTexture;
void main() {{
    vec4 c;
)",
                                  slots);
    // With one slot there is nothing to choose, so the vertex's texture number is ignored.
    if (slots == 1) {
        src += "    c = texture2D(uTex[0], vUv);\n";
    } else {
        // The number arrives interpolated, so 2 may come as 1.9999; adding a half before floor()
        // gives 2 again. The four corners of a quad must carry the same number.
        src += "    float t = floor(vTexture + 0.5);\n";
        // Four slots give tests against 0.5, 1.5 and 2.5, and the final else takes slot 3 and
        // anything above it.
        for (int i = 0; i < slots - 1; ++i)
            src += fmt::format("    {}if (t < {}.5) c = texture2D(uTex[{}], vUv);\n", i ? "else " : "", i, i);
        src += fmt::format("    else c = texture2D(uTex[{}], vUv);\n", slots - 1);
    }
    src += "    c *= vColour;\n";
    // Colours are premultiplied, so the added light is scaled by alpha: brightness 0.5 at alpha
    // 0.2 adds 0.1, and a fully transparent pixel stays invisible.
    if (lit) src += "    c.rgb = clamp(c.rgb + vBrightness * c.a, 0.0, 1.0);\n";
    src += "    gl_FragColor = c;\n}\n";
    return src;
}

GLuint compile(GLenum kind, const char* source) {
    GLuint s = glCreateShader(kind);
    glShaderSource(s, 1, &source, nullptr);
    glCompileShader(s);
    GLint ok = 0;
    glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        char log[1024] = {};
        glGetShaderInfoLog(s, sizeof log, nullptr, log);
        throw std::runtime_error(fmt::format("shader does not compile: {}", log));
    }
    return s;
}

// These numbers are bound to the attribute names in every program, so drawQuads() can set up the
// vertex arrays without asking which program is in use.
enum Attribute : GLuint { kPosition, kUv, kColour, kBrightness, kTexture };

}  // namespace

GlGpu::GlGpu() {
    GLuint vs = compile(GL_VERTEX_SHADER, kVertexShader);
    for (std::size_t k = 0; k < programs_.size(); ++k) {
        // k = 5 gives 1 << 2 = 4 slots, lit. Slots must never fall as k rises, because
        // programFor() takes the first program that fits.
        const int slots = 1 << (k / 2);
        const bool lit = k % 2 == 1;
        std::string source = fragmentShader(slots, lit);
        GLuint fs = compile(GL_FRAGMENT_SHADER, source.c_str());
        Program& p = programs_[k];
        p.slots = slots;
        p.lit = lit;
        p.id = glCreateProgram();
        glAttachShader(p.id, vs);
        glAttachShader(p.id, fs);
        // Bound locations take effect only at the next link, so these calls must stay ahead of
        // glLinkProgram().
        glBindAttribLocation(p.id, kPosition, "aPosition");
        glBindAttribLocation(p.id, kUv, "aUv");
        glBindAttribLocation(p.id, kColour, "aColour");
        glBindAttribLocation(p.id, kBrightness, "aBrightness");
        glBindAttribLocation(p.id, kTexture, "aTexture");
        glLinkProgram(p.id);
        // GL keeps a deleted shader for as long as it is attached to a program. The vertex shader
        // is shared, so it is deleted only after the loop.
        glDeleteShader(fs);
        GLint ok = 0;
        glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
        if (!ok) throw std::runtime_error("shader program does not link");
        // glUniform1i() writes to the program in use. Sampler i reads texture unit i for good, so
        // this is set once here and drawQuads() only binds textures to units.
        glUseProgram(p.id);
        p.projection = glGetUniformLocation(p.id, "uProjection");
        for (int i = 0; i < slots; ++i)
            glUniform1i(glGetUniformLocation(p.id, fmt::format("uTex[{}]", i).c_str()), i);
    }
    glDeleteShader(vs);
    glGenBuffers(1, &vbo_);
    glGenBuffers(1, &ibo_);
    // Without a depth test, later quads cover earlier ones; without culling, a quad mirrored by a
    // negative scale still shows.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
}

// The context has to be current still. Textures are not deleted here: they are the caller's to
// return through destroyTexture().
GlGpu::~GlGpu() {
    glDeleteBuffers(1, &vbo_);
    glDeleteBuffers(1, &ibo_);
    for (Program& p : programs_) glDeleteProgram(p.id);
}

// Only stores the box, with y counted down from the top; the next beginFrame() applies it. Width
// and height are kept at 1 or more.
void GlGpu::setViewport(int x, int y, int width, int height, int drawableWidth, int drawableHeight) {
    vx_ = x;
    vy_ = y;
    vw_ = std::max(1, width);
    vh_ = std::max(1, height);
    dw_ = drawableWidth;
    dh_ = drawableHeight;
}

std::uint32_t GlGpu::createTexture(int width, int height, const std::uint8_t* rgba) {
    return upload(width, height, GL_RGBA, GL_UNSIGNED_BYTE, rgba, 4);
}

std::uint32_t GlGpu::createOpaqueTexture(int width, int height, const std::uint16_t* rgb565) {
    return upload(width, height, GL_RGB, GL_UNSIGNED_SHORT_5_6_5, rgb565, 2);
}

// Two bytes a pixel: the shader reads the first as red, green and blue alike and the second as
// alpha.
std::uint32_t GlGpu::createMaskTexture(int width, int height, const std::uint8_t* greyAlpha) {
    return upload(width, height, GL_LUMINANCE_ALPHA, GL_UNSIGNED_BYTE, greyAlpha, 2);
}

std::uint32_t GlGpu::upload(int width, int height, GLenum format, GLenum type, const void* pixels,
                            std::size_t bytesPerPixel) {
    GLuint t = 0;
    glGenTextures(1, &t);
    glBindTexture(GL_TEXTURE_2D, t);
    // Rows are packed with no padding. At GL's default alignment of 4, a 16-bit row of 3 pixels (6
    // bytes) would be read as if it took 8.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    // GL ES 2 keeps the texture in the format it is given, so 5:6:5 and grey+alpha stay 16 bits on
    // the device.
    glTexImage2D(GL_TEXTURE_2D, 0, GLint(format), width, height, 0, format, type, pixels);
    // There are no mipmaps, and GL's default minifying filter would need them. ES 2 also samples a
    // texture whose sides are not powers of two only with clamped edges.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &t);
        return 0;
    }
    std::size_t bytes = static_cast<std::size_t>(width) * height * bytesPerPixel;
    textureBytes_ += bytes;
    sizes_.emplace_back(t, bytes);
    return t;
}

// A texture that upload() did not record, 0 included, leaves the byte total as it is.
void GlGpu::destroyTexture(std::uint32_t texture) {
    GLuint t = texture;
    glDeleteTextures(1, &t);
    auto it = std::find_if(sizes_.begin(), sizes_.end(), [t](auto& p) { return p.first == t; });
    if (it != sizes_.end()) {
        textureBytes_ -= it->second;
        sizes_.erase(it);
    }
}

void GlGpu::beginFrame(float stageWidth, float stageHeight, std::uint32_t clearColour) {
    glViewport(0, 0, dw_, dh_);
    // The scissor box of the previous frame is still on and would keep this clear off the bars.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    // GL's viewport origin is the bottom-left corner.
    glViewport(vx_, dh_ - vy_ - vh_, vw_, vh_);
    // glClear() heeds the scissor box but not the viewport, so the stage's colour stays out of the
    // bars. In a drawable 1000 high, a stage 600 high and 100 from the top starts 300 from the
    // bottom.
    glEnable(GL_SCISSOR_TEST);
    glScissor(vx_, dh_ - vy_ - vh_, vw_, vh_);
    // The bars are black already; the stage needs a pass of its own only for another colour.
    if (clearColour != 0) {
        glClearColor(((clearColour >> 16) & 255) / 255.f, ((clearColour >> 8) & 255) / 255.f,
                     (clearColour & 255) / 255.f, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    // Maps stage points to GL's -1 to 1, together with the offsets -1 and 1 sent by drawQuads().
    // On a 960 by 640 stage, (0, 0) becomes (-1, 1), the top left, and (960, 640) becomes (1, -1).
    projection_[0] = 2.f / stageWidth;
    projection_[1] = -2.f / stageHeight;
}

// Three textures get the four-slot program. More than eight fall through to the last one, which
// has eight slots and is lit.
const GlGpu::Program& GlGpu::programFor(int textures, bool lit) const {
    for (const Program& p : programs_)
        if (p.slots >= textures && p.lit == lit) return p;
    return programs_.back();
}

void GlGpu::drawQuads(const std::vector<platform::Vertex>& vertices,
                      const std::vector<std::uint32_t>& textures) {
    std::size_t quads = vertices.size() / 4;
    if (quads == 0) return;
    if (quads > indexCapacity_) {
        // The index pattern is the same for every batch, so it is rebuilt only to grow. 100 quads
        // make room for 2048; 16383 quads use indices up to 65531, which still fit 16 bits.
        indexCapacity_ = std::max<std::size_t>(quads, 2048);
        if (indexCapacity_ > 16383) indexCapacity_ = 16383;  // 16-bit indices
        std::vector<GLushort> idx;
        idx.reserve(indexCapacity_ * 6);
        for (std::size_t q = 0; q < indexCapacity_; ++q) {
            auto b = static_cast<GLushort>(q * 4);
            // Two triangles sharing the edge between corners 1 and 2, so corners come in zigzag
            // order. Quad 2 gets 8, 9, 10 and 9, 11, 10.
            for (GLushort k : {GLushort(0), GLushort(1), GLushort(2), GLushort(1), GLushort(3), GLushort(2)})
                idx.push_back(static_cast<GLushort>(b + k));
        }
        glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(idx.size() * sizeof(GLushort)), idx.data(),
                     GL_STATIC_DRAW);
    }
    // One vertex with brightness makes the whole batch use the lit program.
    const bool lit = std::any_of(vertices.begin(), vertices.end(),
                                 [](const platform::Vertex& v) { return v.brightness != 0; });
    const Program& program = programFor(int(textures.size()), lit);
    glUseProgram(program.id);
    glUniform4f(program.projection, projection_[0], projection_[1], -1.f, 1.f);
    for (std::size_t i = 0; i < textures.size(); ++i) {
        glActiveTexture(GLenum(GL_TEXTURE0 + i));
        glBindTexture(GL_TEXTURE_2D, textures[i]);
    }
    glBindBuffer(GL_ARRAY_BUFFER, vbo_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, ibo_);
    const auto stride = GLsizei(sizeof(platform::Vertex));
    glEnableVertexAttribArray(kPosition);
    glEnableVertexAttribArray(kUv);
    glEnableVertexAttribArray(kColour);
    glEnableVertexAttribArray(kBrightness);
    glEnableVertexAttribArray(kTexture);
    // 20000 quads are drawn as 16383 and then 3617. Each part is copied to the start of the
    // buffer, so the same indices from 0 serve again.
    for (std::size_t first = 0; first < quads; first += indexCapacity_) {
        std::size_t n = std::min(indexCapacity_, quads - first);
        glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(n * 4 * sizeof(platform::Vertex)), &vertices[first * 4],
                     GL_STREAM_DRAW);
        // The byte offsets must follow the field order of platform::Vertex: two floats of
        // position, two of texture coordinates, four of colour, then brightness and texture
        // number.
        glVertexAttribPointer(kPosition, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
        glVertexAttribPointer(kUv, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8));
        glVertexAttribPointer(kColour, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(16));
        glVertexAttribPointer(kBrightness, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(32));
        glVertexAttribPointer(kTexture, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(36));
        glDrawElements(GL_TRIANGLES, GLsizei(n * 6), GL_UNSIGNED_SHORT, nullptr);
    }
}

// Returns the whole drawable, bars included, with the top row first; with a height of 3, row 0 is
// GL's row 2.
std::vector<std::uint8_t> GlGpu::readPixels(int& width, int& height) {
    width = dw_;
    height = dh_;
    std::vector<std::uint8_t> rows(static_cast<std::size_t>(width) * height * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
    // GL reads bottom-up.
    std::vector<std::uint8_t> flipped(rows.size());
    std::size_t stride = static_cast<std::size_t>(width) * 4;
    for (int y = 0; y < height; ++y)
        std::copy_n(&rows[static_cast<std::size_t>(height - 1 - y) * stride], stride, &flipped[y * stride]);
    return flipped;
}

}  // namespace bw::host
