/*
 * Adds crossfades and mute handling to the base player's remembered sound.
 */
#include "chimebox/m_bg.h"

namespace bw {

void MBG::playStep(IPlayable& sound) {
    // Still the previous track: play() replaces _lastsound only after this step.
    if (_lastsound) _lastsound->fadeOut();
    sound.fadeIn();
}

void MBG::stop() {
    if (_lastsound) _lastsound->fadeOut();
}

void MBG::setMute(bool value) {
    _muted = value;
    afterMute();
}

void MBG::afterMute() {
    if (!_lastsound) return;
    if (_muted) {
        _lastsound->stop();
    } else {
        _lastsound->fadeIn();
    }
}

}  // namespace bw
