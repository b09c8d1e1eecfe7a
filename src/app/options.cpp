/*
 * Turns argv into a GameOptions with CLI11, which runs a check on a value before accepting it. The
 * window size and the platform arrive as text in locals and are converted only after the whole
 * parse has succeeded, while the verbose flag and save folder are bound straight to the struct.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>

#include <cstdio>

#include "brasswick/settings.h"

namespace bw {

bool parseSize(const std::string& text, int& width, int& height) {
    int w = 0, h = 0;
    char x = 0;
    // All three conversions must succeed: "1280x" fills only two and fails. The outputs are
    // written after every test, so a rejected text leaves the caller's values alone.
    if (std::sscanf(text.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w <= 0 || h <= 0 ||
        w > 16384 || h > 16384)
        return false;
    width = w;
    height = h;
    return true;
}

platform::Kind parseKind(const std::string& text) {
    if (text == "ios") return platform::Kind::Ios;
    if (text == "desktop") return platform::Kind::Desktop;
    return platform::Kind::Android;
}

std::optional<int> parseOptions(int argc, char** argv, GameOptions& options) {
    CLI::App cli{"Brasswick: a gunslinger against the zombies of the road."};
    std::string windowed, kind = "android";
    cli.add_option("--windowed", windowed, "Play in a window of WxH pixels instead of full screen")
        ->check([](const std::string& s) {
            int w, h;
            return parseSize(s, w, h) ? std::string() : std::string("expects WxH, such as 1280x720");
        });
    cli.add_option("--platform", kind, "Behave as this kind of device")
        ->check(CLI::IsMember({"android", "ios", "desktop"}));
    cli.add_flag("--verbose", options.verbose, "Print the game's debug lines");
    cli.add_option("--save-dir", options.saveDir, "Keep the save in this folder")
        ->check(
            [](const std::string& s) { return s.empty() ? std::string("expects a folder") : std::string(); });
    cli.set_version_flag("--version", std::string("Brasswick ") + settings::kVersion);
    // A bad option is said in one line, as every other fault of the game is.
    cli.failure_message([](const CLI::App*, const CLI::Error& e) {
        return std::string("brasswick: ") + e.what() + " (--help lists the options)\n";
    });
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // CLI11 throws for --help and --version too; exit() prints the fitting text and gives 0
        // for those, nonzero for a real error.
        return cli.exit(e);
    }
    if (!windowed.empty()) {
        options.windowed = true;
        // The option's check already accepted this text, so the result needs no test.
        parseSize(windowed, options.width, options.height);
    }
    options.kind = parseKind(kind);
    return std::nullopt;
}

}  // namespace bw
