// A sound that can be started, faded and stopped. Positions are milliseconds into the sound.
#pragma once

#include <optional>

#include "platform/audio.h"

namespace bw {

class IPlayable {
public:
    virtual ~IPlayable() = default;

    // Starts the sound at `position`, or where its plays start; nothing when it could not start.
    virtual std::optional<platform::Channel> play(std::optional<double> position = std::nullopt) = 0;
    virtual void fadeIn() = 0;
    virtual void fadeOut() = 0;
    // Stops the sound and tells where it was; 0 when it never played.
    virtual double stop() = 0;
};

}  // namespace bw
