// The effects player: plays each sound it is handed from its start, unless it is muted.
#pragma once

#include "chimebox/i_playable.h"

namespace bw {

class MSFX {
public:
    MSFX() = default;
    virtual ~MSFX() = default;
    MSFX(const MSFX&) = delete;
    MSFX& operator=(const MSFX&) = delete;

    // Muted, the sound is only remembered as the last one.
    void play(IPlayable& sound);
    IPlayable* lastSound() const { return _lastsound; }

protected:
    virtual void playStep(IPlayable& sound) { sound.play(); }

    IPlayable* _lastsound = nullptr;
    bool _muted = false;
};

}  // namespace bw
