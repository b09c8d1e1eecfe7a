// A graphics device for tests: it keeps no pixels, only counts the textures alive and can refuse them.
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "platform/gpu.h"

namespace bw::test {

class FakeGpu : public platform::Gpu {
public:
    bool refuse = false;
    std::map<std::uint32_t, std::pair<int, int>> live;  // id -> width, height
    std::vector<std::vector<std::uint32_t>> batches;    // the textures of each draw call
    std::vector<platform::Vertex> vertices;             // every vertex drawn, in order
    int opaque = 0;                                     // textures made at 16 bits a pixel, 5:6:5
    int masks = 0;                                      // and as grey and alpha

    std::uint32_t createTexture(int width, int height, const std::uint8_t*) override {
        if (refuse) return 0;
        live[next_] = {width, height};
        return next_++;
    }
    std::uint32_t createOpaqueTexture(int width, int height, const std::uint16_t*) override {
        ++opaque;
        return createTexture(width, height, nullptr);
    }
    std::uint32_t createMaskTexture(int width, int height, const std::uint8_t*) override {
        ++masks;
        return createTexture(width, height, nullptr);
    }
    void destroyTexture(std::uint32_t texture) override { live.erase(texture); }
    void beginFrame(float, float, std::uint32_t) override {}
    void drawQuads(const std::vector<platform::Vertex>& drawn,
                   const std::vector<std::uint32_t>& textures) override {
        batches.push_back(textures);
        vertices.insert(vertices.end(), drawn.begin(), drawn.end());
    }
    void endFrame() override {}
    std::vector<std::uint8_t> readPixels(int& width, int& height) override {
        width = height = 0;
        return {};
    }

private:
    std::uint32_t next_ = 1;
};

}  // namespace bw::test
