/*
 * Hands quads and pictures to the painter with their bounds, texture and corner colours.
 */
#include "engine/image.h"

#include "engine/painter.h"

namespace bw {

Quad::Quad(float width, float height, std::uint32_t colour) : width_(width), height_(height) {
    colours_.fill(colour);
}

void Quad::setSize(float width, float height) {
    width_ = width;
    height_ = height;
}

void Quad::render(Painter& painter, const RenderState& state) {
    painter.drawQuad(state, localBounds(), texture(), colours_.data(), alphas_.data());
}

// The base is built before texture_, so the size is read before the pointer is moved away.
Image::Image(TexturePtr texture)
    : Quad(texture ? texture->width() : 0, texture ? texture->height() : 0), texture_(std::move(texture)) {}

void Image::setTexture(TexturePtr texture) {
    texture_ = std::move(texture);
    // A null texture keeps the old size: the image draws nothing but still has bounds and can be
    // hit.
    if (texture_) setSize(texture_->width(), texture_->height());
}

void Image::render(Painter& painter, const RenderState& state) {
    if (texture_) Quad::render(painter, state);
}

}  // namespace bw
