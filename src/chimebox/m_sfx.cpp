/*
 * Hands the sound to the overridable playStep first and remembers it after.
 */
#include "chimebox/m_sfx.h"

namespace bw {

void MSFX::play(IPlayable& sound) {
    if (!_muted) playStep(sound);
    _lastsound = &sound;
}

}  // namespace bw
