/*
 * Prints the game's text to standard error: debug lines only while verbose is set, fault lines
 * regardless.
 */
#include "headless_app.h"

#include <cstdio>

namespace bw::drive {

void HeadlessApp::debugLine(std::string_view line) {
    if (verbose) std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

void HeadlessApp::faultLine(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", int(line.size()), line.data());
}

}  // namespace bw::drive
