// Brasswick: the game's entry point.
#include "app/desktop_loop.h"
#include "app/options.h"

int main(int argc, char** argv) {
    bw::GameOptions options;
    if (auto status = bw::parseOptions(argc, argv, options)) return *status;
    return bw::runDesktop(options);
}
