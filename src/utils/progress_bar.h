// The native loading bar: a half-transparent black plate with rounded corners and a yellow-to-red bar
// that grows from its left end. Sizes are device pixels; it lives on the native layer, not on the stage.
#pragma once

#include <memory>

#include "engine/container.h"
#include "engine/image.h"

namespace bw {

class ProgressBar : public Container {
public:
    ProgressBar(float width, float height);

    float ratio() const { return bar_->scaleX; }
    void setRatio(float value);

private:
    std::shared_ptr<Quad> bar_;
};

}  // namespace bw
