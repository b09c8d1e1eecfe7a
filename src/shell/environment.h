// Everything the game is handed from outside: the machine's services and its clocks. The desktop host
// and the driver each make one; the driver's clocks run faster than real time.
#pragma once

#include <cstdint>
#include <string>

#include "engine/juggler.h"
#include "engine/timers.h"
#include "engine/tweener.h"
#include "platform/app.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/glyphs.h"
#include "platform/gpu.h"
#include "platform/plugins.h"
#include "platform/store.h"
#include "utils/random.h"

namespace bw {

struct Platform {
    platform::App& app;
    platform::Gpu& gpu;
    const platform::Glyphs& glyphs;
    platform::Audio& audio;
    platform::Store& store;
    platform::WallClock& wall;
    std::string assetsDir;  // the folder that holds "assets"'s contents
    platform::Plugins plugins;
    // Animation libraries decode their atlases on worker threads (see LibraryLoader).
    bool decodeInBackground = false;
};

// The three clocks of the game and its one random source. A step moves them all by one display frame.
struct Clocks {
    Juggler juggler;      // the framework's clock: movies and particle players
    Tweener frameTweens;  // the framework's delayed calls and simple tweens
    Tweener tweens;       // the tweening library's clock
    TimerQueue timers;    // platform timers, in milliseconds
    Random random;
};

}  // namespace bw
