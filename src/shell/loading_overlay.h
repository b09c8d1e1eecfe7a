// The animated loading overlay: the loading picture with three chickens on three eggs; every 1.2 s
// one of them hops while its egg pops out and rolls away. Built once and reused.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/container.h"
#include "engine/tweener.h"
#include "utils/random.h"

namespace bw {

class AssetManager;

class LoadingOverlay : public Container {
public:
    // `clock` is the framework's clock; the overlay is placed for the stage offsets mX and movedY.
    LoadingOverlay(Container& host, AssetManager& assets, Tweener& clock, Random& random,
                   std::function<void(const std::string&)> debug, double mX, double movedY);

    // 0: on top and animating; 1: taken away; any other value: nothing.
    void showLoading(double ratio = 0);
    bool animatingLoading() const { return animatingLoading_; }
    int wasLChi() const { return wasLChi_; }

private:
    void animateLoading();
    std::weak_ptr<const void> owner() { return weak_from_this(); }

    Container& host_;
    Tweener& clock_;
    Random& random_;
    std::function<void(const std::string&)> debug_;
    bool animatingLoading_ = false;
    int wasLChi_ = 2;
    static constexpr int yLChi = 125;
};

}  // namespace bw
