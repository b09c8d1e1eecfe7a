#include "utils/progress_bar.h"

#include <algorithm>

namespace bw {

namespace {

// The plate's corners are rounded with the inset as radius: a cross of two bands and, in each
// corner, a square that fades out towards the outer point.
void addPlate(Container& bar, float width, float height, float radius) {
    auto piece = [&](float x, float y, float w, float h) {
        auto q = std::make_shared<Quad>(w, h, 0x000000);
        q->x = x;
        q->y = y;
        q->alpha = 0.5f;
        bar.addChild(q);
        return q;
    };
    piece(radius, 0, width - 2 * radius, height);
    piece(0, radius, radius, height - 2 * radius);
    piece(width - radius, radius, radius, height - 2 * radius);
    const float left = 0, right = width - radius, top = 0, bottom = height - radius;
    piece(left, top, radius, radius)->setVertexAlpha(0, 0);
    piece(right, top, radius, radius)->setVertexAlpha(1, 0);
    piece(left, bottom, radius, radius)->setVertexAlpha(2, 0);
    piece(right, bottom, radius, radius)->setVertexAlpha(3, 0);
}

}  // namespace

ProgressBar::ProgressBar(float width, float height) {
    float inset = height * 0.2f;
    addPlate(*this, width, height, inset);
    bar_ = std::make_shared<Quad>(width - 2 * inset, height - 2 * inset);
    bar_->x = inset;
    bar_->y = inset;
    for (int corner : {0, 1}) bar_->setVertexColour(corner, 0xFAFF78);
    for (int corner : {2, 3}) bar_->setVertexColour(corner, 0xFC1A1B);
    bar_->scaleX = 0;
    addChild(bar_);
}

void ProgressBar::setRatio(float value) { bar_->scaleX = std::clamp(value, 0.f, 1.f); }

}  // namespace bw
