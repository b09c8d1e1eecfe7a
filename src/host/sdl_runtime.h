// SDL's event and timer subsystems for the life of the desktop loop, and the little the loop needs
// of SDL besides the window and its input.
#pragma once

#include <string>

namespace bw::host {

class SdlRuntime {
public:
    // Throws std::runtime_error with SDL's reason when it does not start.
    SdlRuntime();
    ~SdlRuntime();
    SdlRuntime(const SdlRuntime&) = delete;
    SdlRuntime& operator=(const SdlRuntime&) = delete;

    // Milliseconds since SDL started.
    static double ticksMs();
    static void sleepMs(int ms);
};

// The folder that holds the program, ending in a separator; empty when the system cannot tell.
std::string programFolder();

}  // namespace bw::host
