// Pictures and plain quads. Both carry a colour per corner; a picture's colours tint its texture.
#pragma once

#include <array>
#include <cstdint>

#include "engine/display_object.h"
#include "engine/texture.h"

namespace bw {

// A rectangle with its top-left corner at the local origin. Subclasses supply a picture through
// texture(), and the size alone decides the bounds and the hit area.
class Quad : public DisplayObject {
public:
    Quad(float width, float height, std::uint32_t colour = 0xFFFFFF);

    float width() const { return width_; }
    float height() const { return height_; }
    void setSize(float width, float height);
    void setColour(std::uint32_t colour) { colours_.fill(colour); }
    // Corners: 0 top-left, 1 top-right, 2 bottom-left, 3 bottom-right.
    void setVertexColour(int corner, std::uint32_t colour) { colours_.at(corner) = colour; }
    // Multiplied with the inherited alpha when drawn; a corner outside 0 to 3 throws
    // std::out_of_range.
    void setVertexAlpha(int corner, float a) { alphas_.at(corner) = a; }
    // Reports the top-left corner only, which speaks for the whole quad while all corners share
    // one colour.
    std::uint32_t colour() const { return colours_[0]; }

    void render(Painter& painter, const RenderState& state) override;

protected:
    Rect localBounds() const override { return {0, 0, width_, height_}; }
    // For nullptr the painter uses its own white texture, so the corner colours appear plain.
    virtual const Texture* texture() const { return nullptr; }

    float width_;
    float height_;
    std::array<std::uint32_t, 4> colours_;
    std::array<float, 4> alphas_{1, 1, 1, 1};
};

class Image : public Quad {
public:
    explicit Image(TexturePtr texture);

    // Also resizes the quad to the new texture, replacing any size set before.
    void setTexture(TexturePtr texture);
    const TexturePtr& sharedTexture() const { return texture_; }
    void render(Painter& painter, const RenderState& state) override;

protected:
    const Texture* texture() const override { return texture_.get(); }

private:
    TexturePtr texture_;
};

}  // namespace bw
