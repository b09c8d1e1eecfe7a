// The trophy gallery: the eleven road bosses as wanted posters on an endless carousel in road order.
// Each card shows the boss's name and portrait (marked once killed), a reward box that pays the boss's
// gold once after its first kill, and the boss cards held with a tip on what they do. On entry the
// carousel scrolls by itself to the last boss killed. Positions are stage points; the slot pitch is 380.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/container.h"
#include "engine/image.h"
#include "movie/movie.h"

namespace bw {

class MainPanel;

class Aciv : public Container {
public:
    Aciv();
    void dispose() override;

private:
    void build();
    void entrance();
    void afterEntrance();
    void moveLeft();
    void moveRight();
    void wrapBackground(bool left);
    void bindBox(const MoviePtr& card);
    void bindTip(const MoviePtr& card);
    void openBox(const MoviePtr& card, float x, float y);
    void takeTouches();
    void onGalleryTouch(class TouchEvent& e);

    std::vector<MoviePtr> cardArr;
    int len = 0;
    int pos = 0, posEnd = 0;
    float firstX = 200, lastX = 4000;
    bool onMoveGallery = false, onScrollGallery = false, openBox_ = false;
    bool touching_ = false;
    int xBegin = 0, xEnd = 0;
    double pressMs_ = 0;
    int autoMove = 0;
    std::shared_ptr<Image> img, img2;
    std::shared_ptr<Container> gallery;
    std::shared_ptr<MainPanel> mainpanel;
    int galleryListener_ = -1;
    bool built_ = false;
};

}  // namespace bw
