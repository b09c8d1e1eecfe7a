#include "utils/progress_bar.h"

#include <algorithm>

namespace bw {

ProgressBar::ProgressBar(float width, float height) {
    float inset = height * 0.2f;
    auto plate = std::make_shared<Quad>(width, height, 0x000000);
    plate->alpha = 0.5f;
    addChild(plate);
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
