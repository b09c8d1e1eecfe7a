// The command line of the game.
#pragma once

#include <optional>
#include <string>

#include "platform/app.h"

namespace bw {

struct GameOptions {
    bool windowed = false;
    int width = 1280;
    int height = 720;
    platform::Kind kind = platform::Kind::Android;
    bool verbose = false;
    std::string saveDir;  // empty: the default folder
};

// Parses argv; on --help, --version or a bad option it prints and gives the exit status to end with.
std::optional<int> parseOptions(int argc, char** argv, GameOptions& options);

// "1280x720" into width and height; false when it is not two positive numbers.
bool parseSize(const std::string& text, int& width, int& height);
platform::Kind parseKind(const std::string& text);

}  // namespace bw
