// The textures folder as the start-up queue loads it: a picture that the game looks up by name and the
// folder lacks, or holds unreadable, is named in one line, by the loader when the file is there.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets.h"
#include "engine/fake_gpu.h"
#include "engine/frame_queue.h"
#include "shell/loose_pictures.h"

namespace bw {
namespace {

namespace fs = std::filesystem;

fs::path bakedAssets() {
    const char* dir = std::getenv("BRASSWICK_ASSETS");
    return dir ? fs::path(dir) : fs::path();
}

// The loader's lines, then those of the pictures it lacks.
std::vector<std::string> linesFor(const fs::path& root) {
    test::FakeGpu gpu;
    test::FrameQueue frames;
    std::vector<std::string> lines;
    AssetManager assets(gpu, root, frames.poster(), 1,
                        [&](const std::string& line) { lines.push_back(line); });
    assets.enqueue("textures");
    assets.loadQueue({});
    frames.runAll();
    for (std::string& line : missingLoosePictures(assets, root)) lines.push_back(std::move(line));
    return lines;
}

TEST(LoosePictures, TheBakedFolderHoldsEveryOne) {
    EXPECT_EQ(linesFor(bakedAssets()), std::vector<std::string>{});
}

TEST(LoosePictures, AMissingOrDamagedOneIsNamed) {
    // Of this process alone: other builds on the machine may run the same test at once.
    fs::path root = fs::path(::testing::TempDir()) / ("loose_pictures_" + std::to_string(::getpid()));
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(bakedAssets() / "textures", root / "textures");
    fs::remove(root / "textures/close_bt@2x.png");
    std::ofstream(root / "textures/velloria@2x.png", std::ios::trunc) << "not a picture";
    std::vector<std::string> lines = linesFor(root);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_TRUE(lines[0].starts_with("textures/velloria@2x.png: not a readable PNG or JPEG")) << lines[0];
    EXPECT_EQ(lines[1], "textures/close_bt@2x.png: no such file");
    fs::remove_all(root);
}

}  // namespace
}  // namespace bw
