// Faults of outside input (a file, a server's reply) that the user hears of without --verbose: one line
// each on standard error. Debug lines stay for --verbose.
#pragma once

#include <cstdio>
#include <string_view>

namespace bw {

inline void faultLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace bw
