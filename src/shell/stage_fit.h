// Fitting the 960 by 640 design stage to a screen: the stage takes the screen's aspect ratio, widened
// on wide screens (mX each side) or heightened on tall ones (movedY in all). Values in stage points.
#pragma once

#include "platform/app.h"

namespace bw {

struct StageFit {
    int width = 960;
    int height = 640;
    double mX = 0;
    double movedY = 0;
    double iphoneX = 0;
};

// `screenWidth` and `screenHeight` are device pixels, landscape.
StageFit fitStage(int screenWidth, int screenHeight, platform::Kind kind);

}  // namespace bw
