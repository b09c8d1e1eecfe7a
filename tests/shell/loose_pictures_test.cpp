// The textures folder as the start-up queue loads it: a picture that the game looks up by name and the
// folder lacks, or holds unreadable, is named in one line.
#include <gtest/gtest.h>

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

std::vector<std::string> linesFor(const fs::path& root) {
    test::FakeGpu gpu;
    test::FrameQueue frames;
    AssetManager assets(gpu, root, frames.poster(), 1, [](const std::string&) {});
    assets.enqueue("textures");
    assets.loadQueue({});
    frames.runAll();
    return missingLoosePictures(assets, root);
}

TEST(LoosePictures, TheBakedFolderHoldsEveryOne) {
    EXPECT_EQ(linesFor(bakedAssets()), std::vector<std::string>{});
}

TEST(LoosePictures, AMissingOrDamagedOneIsNamed) {
    fs::path root = fs::path(::testing::TempDir()) / "loose_pictures";
    fs::remove_all(root);
    fs::create_directories(root);
    fs::copy(bakedAssets() / "textures", root / "textures");
    fs::remove(root / "textures/close_bt@2x.png");
    std::ofstream(root / "textures/velloria@2x.png", std::ios::trunc) << "not a picture";
    EXPECT_EQ(linesFor(root), (std::vector<std::string>{"textures/velloria@2x.png: not a readable picture",
                                                        "textures/close_bt@2x.png: no such file"}));
    fs::remove_all(root);
}

}  // namespace
}  // namespace bw
