/*
 * Feeds made-up command lines to parseOptions inside the test process and checks both outcomes: no
 * exit status with the options filled in and a silent stderr, or a non-zero status with a single
 * line on stderr.
 */
#include "app/options.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace bw {

namespace {
// The exit status parseOptions asks for, or nothing to play on; `err` gets what it printed there.
std::optional<int> parse(std::vector<std::string> args, GameOptions& options, std::string& err) {
    // Index 0 of argv holds the program's name, so the options under test start at index 1.
    args.insert(args.begin(), "brasswick");
    std::vector<char*> argv;
    // The pointers lead into the strings of `args`, so `args` must not grow or change after this
    // loop.
    for (std::string& arg : args) argv.push_back(arg.data());
    testing::internal::CaptureStderr();
    std::optional<int> status = parseOptions(int(argv.size()), argv.data(), options);
    err = testing::internal::GetCapturedStderr();
    return status;
}
}  // namespace

TEST(Options, PlayableCommandLines) {
    GameOptions options;
    std::string err;
    EXPECT_FALSE(parse({"--windowed", "1024x640", "--platform", "ios", "--save-dir", "saves", "--verbose"},
                       options, err));
    EXPECT_TRUE(options.windowed);
    EXPECT_EQ(options.width, 1024);
    EXPECT_EQ(options.height, 640);
    EXPECT_EQ(options.kind, platform::Kind::Ios);
    EXPECT_EQ(options.saveDir, "saves");
    EXPECT_TRUE(options.verbose);
    EXPECT_EQ(err, "");
}

TEST(Options, BadOptionsEndTheGameWithTheirFault) {
    const std::vector<std::vector<std::string>> bad = {
        {"--save-dir", ""}, {"--windowed", "12"}, {"--platform", "toaster"}, {"--bogus"}};
    for (const auto& args : bad) {
        GameOptions options;
        std::string err;
        std::optional<int> status = parse(args, options, err);
        // This has to be an ASSERT, because the next line dereferences the status.
        ASSERT_TRUE(status) << args[0];
        EXPECT_NE(*status, 0) << args[0];
        EXPECT_EQ(err.rfind("brasswick: ", 0), 0u) << err;
        // The message must name the option itself, so for "--windowed 12" it has to contain
        // "--windowed".
        EXPECT_NE(err.find(args[0]), std::string::npos) << err;
        EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;
    }
}

}  // namespace bw
