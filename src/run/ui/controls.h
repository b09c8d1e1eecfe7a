// All touch input of a run: one handler on the whole stage that works by the name of the object a
// touch began on (weapon slots, the selector's handle, loot, the pause button, the stable, the revive
// buttons), swipes on the hero that move him, and a finger anywhere else that aims and fires while it
// stays down. In the run back a smaller handler moves the hero between three lanes.
#pragma once

#include <functional>

#include "engine/container.h"
#include "engine/events.h"

namespace bw {

class Ui;

class Controls {
public:
    explicit Controls(Ui& ui) : ui(ui) {}

    // Makes the options overlay; the app sets it (the overlay lives on a higher floor).
    static std::function<ContainerPtr()>& optionsOverlay() {
        static std::function<ContainerPtr()> make;
        return make;
    }

    int runYb = 0;
    int runYe = 0;

    void AddListeners();
    void SwapListeners();
    void RemoveListeners();
    bool DoPauseAndShowOptions();

private:
    void Click(const TouchEvent& e);
    void Run(const TouchEvent& e);
    bool inHeroBox(Point p) const;
    void swipe(bool inRun);

    Ui& ui;
    int listener_ = 0;
};

}  // namespace bw
