// brasswick-drive: plays the real game from a script (or standard input), one JSON answer a command.
#include <SDL.h>
#include <CLI/CLI.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>

#include "driver.h"
#include "script.h"

namespace {

// Returns the process's exit status: 0 when the script succeeds, 1 when it or the start-up fails,
// 2 for a bad size or an unreadable script. CLI11_PARSE returns from here by itself on a parse
// error or a help request.
int drive(int argc, char** argv) {
    bw::drive::DriveOptions o;
    std::string size = "1137x640", script;
    CLI::App cli{"Plays Brasswick from a script on simulated time."};
    cli.add_option("--size", size, "Screen size in pixels, WxH");
    cli.add_option("--platform", o.platform, "android, ios or desktop")
        ->check(CLI::IsMember({"android", "ios", "desktop"}));
    cli.add_option("--seed", o.seed, "The random source's seed");
    cli.add_option("--save-dir", o.saveDir, "The folder of the save");
    cli.add_option("--now", o.nowMs, "The wall clock at the start, in milliseconds since 1970");
    cli.add_option("--locale", o.locale, "The device language, such as de or zh-CN");
    cli.add_option("--feed", o.feed, "The promotion feed's address");
    cli.add_flag("--verbose", o.verbose, "Print the game's debug lines");
    cli.add_option("SCRIPT", script, "Commands, one a line; standard input when absent");
    CLI11_PARSE(cli, argc, argv);
    // Both numbers must be read and be positive: "1137x640" fills two fields, while "1137" fills
    // one and is refused.
    if (std::sscanf(size.c_str(), "%dx%d", &o.width, &o.height) != 2 || o.width <= 0 || o.height <= 0) {
        std::fprintf(stderr, "brasswick-drive: --size expects WxH\n");
        return 2;
    }
    // Set before SDL starts, so that it needs neither a display nor a sound device. The final 0
    // keeps a value the environment already has.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (SDL_Init(SDL_INIT_EVENTS | SDL_INIT_TIMER) != 0) {
        std::fprintf(stderr, "brasswick-drive: SDL does not start: %s\n", SDL_GetError());
        return 1;
    }
    int status = 0;
    // The driver lives inside this block, so it is destroyed before SDL_Quit below.
    try {
        bw::drive::Driver driver(o);
        std::ifstream file;
        if (!script.empty()) {
            file.open(script);
            if (!file) {
                std::fprintf(stderr, "brasswick-drive: %s cannot be read\n", script.c_str());
                return 2;
            }
        }
        std::istream& in = script.empty() ? std::cin : file;
        if (!bw::drive::runScript(driver, in, std::cout)) status = 1;
    } catch (const std::exception& e) {
        // The error goes out twice: as a JSON answer for the program reading standard output, and
        // as plain text on standard error.
        std::cout << nlohmann::json{{"ok", false}, {"error", e.what()}}.dump() << std::endl;
        std::fprintf(stderr, "brasswick-drive: %s\n", e.what());
        status = 1;
    }
    SDL_Quit();
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // Catches what escapes the inner block, such as an exception while the options are being set
    // up.
    try {
        return drive(argc, argv);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "brasswick-drive: %s\n", e.what());
        return 1;
    }
}
