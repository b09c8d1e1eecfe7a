/*
 * Widens or heightens the 960 by 640 design stage to the screen's aspect ratio, so that the whole
 * design area stays visible.
 */
#include "shell/stage_fit.h"

#include <algorithm>

namespace bw {

StageFit fitStage(int screenWidth, int screenHeight, platform::Kind kind) {
    StageFit f;
    double r = double(screenWidth) / double(screenHeight);
    // A 1280 by 640 screen gives r = 2, width 1280 and mX 160; 1024 by 768 gives height 720 and
    // movedY 80. Exactly 3:2 takes the second branch with movedY 0.
    if (r > 1.5) {
        f.height = 640;
        f.width = int(640 * r);
        f.mX = (640 * r - 960) / 2;
    } else {
        f.width = 960;
        f.height = int(960 / r);
        f.movedY = 960 / r - 640;
    }
    int longSide = std::max(screenWidth, screenHeight);
    if (kind == platform::Kind::Ios && (longSide == 2436 || longSide == 2688 || longSide == 1792)) f.iphoneX = 45;
    return f;
}

}  // namespace bw
