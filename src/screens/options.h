// The options overlay: switches for music and sound effects, a close button and a menu button that
// leaves the current screen for the saloon. While it is shown, all sound is held silent.
#pragma once

#include <memory>

#include "engine/container.h"

namespace bw {

class Movie;

class Options : public Container {
public:
    // Builds the overlay and starts the temporary mute; its creator adds it as its own last child.
    Options();

private:
    void renewIcons();
    void liftMute();
    void close();
    void on_music_bt();
    void on_sounds_bt();
    void on_close_bt();
    void on_menu_bt();

    std::shared_ptr<Movie> options_;
};

}  // namespace bw
