// The music player: one track at a time; the last fades out while the next fades in from its start.
// It remembers the last track even while muted, so unmuting brings that track back from its beginning.
#pragma once

#include "chimebox/m_sfx.h"

namespace bw {

class MBG final : public MSFX {
public:
    // The remembered track fades out and stays remembered.
    void stop();
    // Muting stops the remembered track; unmuting fades it in from its beginning, playing or not.
    void setMute(bool value);
    bool muted() const { return _muted; }

private:
    void playStep(IPlayable& sound) override;
    void afterMute();
};

}  // namespace bw
