// The asset manager: names, kinds, densities, loading over frames with progress, bad files, removal.
#include "engine/assets.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <fstream>

#include "engine/fake_gpu.h"
#include "engine/frame_queue.h"
#include "engine/picture_file.h"

namespace bw::test {
namespace {

namespace fs = std::filesystem;

// A 2 by 2 PNG, red at half opacity.
const std::uint8_t kTinyPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x02, 0x08, 0x06, 0x00, 0x00, 0x00, 0x72,
    0xb6, 0x0d, 0x24, 0x00, 0x00, 0x00, 0x11, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xd0, 0x00, 0xc2, 0x0c, 0x30, 0x06, 0x00, 0x38, 0xe8, 0x05, 0xfd, 0x11, 0x33,
    0x30, 0xc9, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// A 2 by 1 PNG without alpha: pure red, then (8, 132, 255).
const std::uint8_t kOpaquePng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x02, 0x00, 0x00, 0x00, 0x7b,
    0x40, 0xe8, 0xdd, 0x00, 0x00, 0x00, 0x0f, 0x49, 0x44, 0x41, 0x54, 0x78, 0x9c, 0x63, 0xf8,
    0xcf, 0xc0, 0xc0, 0xd1, 0xf2, 0x1f, 0x00, 0x08, 0x20, 0x02, 0x8b, 0x45, 0xed, 0x21, 0x1c,
    0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

// A 2 by 1 grey PNG with alpha: white at alpha 128, then grey 64 at full alpha.
const std::uint8_t kGreyAlphaPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48,
    0x44, 0x52, 0x00, 0x00, 0x00, 0x02, 0x00, 0x00, 0x00, 0x01, 0x08, 0x04, 0x00, 0x00,
    0x00, 0x5e, 0x2b, 0xb7, 0x01, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x44, 0x41, 0x54, 0x78,
    0xda, 0x63, 0xf8, 0xdf, 0xe0, 0xf0, 0x1f, 0x00, 0x07, 0x00, 0x02, 0xbf, 0xf4, 0x89,
    0xd5, 0xf2, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82,
};

class AssetsTest : public ::testing::Test {
protected:
    // The process id and the test name make the folder unique, so tests running at the same time
    // do not touch each other's files.
    fs::path root =
        fs::temp_directory_path() / ("bw_assets_" + std::to_string(::getpid()) + "_" +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name());
    FakeGpu gpu;
    FrameQueue frames;
    std::vector<std::string> lines;
    // Declared last because it is built from the members above: it refers to them while it lives
    // and is destroyed before them. The callback collects one line for each bad file, so an empty
    // list means a clean load.
    AssetManager assets{gpu, root, frames.poster(), 1, [this](const std::string& l) { lines.push_back(l); }};

    // The folder is made after the members, so the manager is built while its root does not exist
    // yet. Creating a manager therefore must not need the folder.
    void SetUp() override { fs::create_directories(root); }
    void TearDown() override { fs::remove_all(root); }

    void write(const std::string& path, const void* data, std::size_t size) {
        // Makes the parent folders first, since opening a file for writing does not create them.
        fs::create_directories((root / path).parent_path());
        // The stream is a temporary that closes at the end of this statement, so the file is
        // complete on disk before a load can read it.
        std::ofstream(root / path, std::ios::binary)
            .write(static_cast<const char*>(data), std::streamsize(size));
    }
    void writeText(const std::string& path, std::string_view text) { write(path, text.data(), text.size()); }
    void writePng(const std::string& path) { write(path, kTinyPng, sizeof kTinyPng); }
};

TEST(AssetNames, FileNameWithoutFolderExtensionOrDensity) {
    struct Case {
        const char* file;
        const char* name;
        AssetKind kind;
    } cases[] = {
        {"assets/textures/menu_bg.png", "menu_bg", AssetKind::Texture},
        {"assets/textures/loading_background.jpg", "loading_background", AssetKind::Texture},
        {"assets/textures/road@2x.PNG", "road", AssetKind::Texture},
        {"assets/sounds/snd_click.ogg", "snd_click", AssetKind::Sound},
        {"assets/sounds/m_menu.mp3", "m_menu", AssetKind::Sound},
        {"assets/gameAssets.zip", "gameAssets", AssetKind::ByteArray},
        {"assets/particles/particle_crit-hit.sde", "particle_crit-hit", AssetKind::ByteArray},
        {"assets/fonts/white_font_1.fnt", "white_font_1", AssetKind::ByteArray},
        {"assets/fonts/white_font_1.png", "white_font_1", AssetKind::Texture},
        {"a/b@x.png", "b@x", AssetKind::Texture},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(AssetManager::assetName(c.file), c.name) << c.file;
        EXPECT_EQ(AssetManager::assetKindOf(c.file), c.kind) << c.file;
    }
    EXPECT_EQ(parseAssetKind("byteArray"), AssetKind::ByteArray);
    EXPECT_EQ(parseAssetKind("texture"), AssetKind::Texture);
    EXPECT_EQ(parseAssetKind("bytes"), std::nullopt);
}

TEST(PictureFile, DecodesToPremultipliedPixels) {
    PictureFile p = decodePicture(kTinyPng);
    ASSERT_EQ(p.width, 2);
    ASSERT_EQ(p.height, 2);
    // Four bytes a pixel: the fourth is the alpha of the first pixel, and the first is its red
    // after multiplication by that alpha.
    EXPECT_EQ(p.pixels[3], 128);
    EXPECT_EQ(p.pixels[0], 128);  // 255 red at alpha 128
    // Bytes that are not a picture throw instead of giving an empty result, which lets the manager
    // turn them into a log line.
    EXPECT_THROW(decodePicture(std::vector<std::uint8_t>{1, 2, 3}), PictureError);
}

TEST(PictureFile, KeepsAnOpaquePngAt16BitsOnlyWhenAsked) {
    PictureFile p = decodePicture(kOpaquePng, OpaquePng::Rgb565);
    ASSERT_EQ(p.format, PixelFormat::Rgb565);
    // Two pixels at two bytes each, half of what the full format below needs.
    ASSERT_EQ(p.pixels.size(), 4u);
    const auto* words = reinterpret_cast<const std::uint16_t*>(p.pixels.data());
    // Pure red fills the top five bits and leaves the rest at zero.
    EXPECT_EQ(words[0], 0xf800);
    // The second pixel is (8, 132, 255). Red 8 becomes 1 of 31, green 132 becomes 33 of 63 as it
    // has six bits, and blue 255 becomes 31 of 31.
    EXPECT_EQ(words[1], (1 << 11) | (33 << 5) | 31);

    // Without the request the same file takes four bytes a pixel. The file has no alpha, so the
    // last byte is filled in as 255.
    PictureFile full = decodePicture(kOpaquePng);
    EXPECT_EQ(full.format, PixelFormat::Rgba8);
    ASSERT_EQ(full.pixels.size(), 8u);
    EXPECT_EQ(full.pixels[4], 8);
    EXPECT_EQ(full.pixels[7], 255);
    // A picture with alpha keeps it, asked or not.
    EXPECT_EQ(decodePicture(kTinyPng, OpaquePng::Rgb565).format, PixelFormat::Rgba8);

    FakeGpu gpu;
    uploadPicture(gpu, p);
    EXPECT_EQ(gpu.opaque, 1);
}

TEST(PictureFile, KeepsAGreyPngWithAlphaAsPremultipliedPairs) {
    // The choice made for opaque pictures has no effect here, because this picture has alpha.
    for (OpaquePng opaque : {OpaquePng::Rgba8, OpaquePng::Rgb565}) {
        PictureFile p = decodePicture(kGreyAlphaPng, opaque);
        ASSERT_EQ(p.format, PixelFormat::GreyAlpha);
        ASSERT_EQ(p.pixels.size(), 4u);
        EXPECT_EQ(p.pixels[0], 128);  // white at alpha 128
        EXPECT_EQ(p.pixels[1], 128);
        // Full alpha leaves the grey 64 as it is, whereas the white pixel before it went down from
        // 255 to 128.
        EXPECT_EQ(p.pixels[2], 64);
        EXPECT_EQ(p.pixels[3], 255);
    }
    FakeGpu gpu;
    uploadPicture(gpu, decodePicture(kGreyAlphaPng));
    // The format picks the kind of upload: grey with alpha goes up as a mask and not as an opaque
    // texture.
    EXPECT_EQ(gpu.masks, 1);
    EXPECT_EQ(gpu.opaque, 0);
}

TEST_F(AssetsTest, LoadsFoldersAndFilesOnLaterFramesAndEndsAtOne) {
    writePng("assets/textures/menu_bg.png");
    writePng("assets/textures/road@2x.png");
    writeText("assets/sounds/snd_click.ogg", "ogg");
    writeText("assets/sounds/sub/snd_boom.wav", "wav");
    writeText("assets/gameAssets.zip", "zip bytes");
    assets.enqueue("assets/textures");
    assets.enqueue("assets/sounds");
    assets.enqueue("assets/gameAssets.zip");
    // Folders are opened as soon as they are queued, with their subfolders: two pictures, two
    // sounds (one of them in sub) and the zip make five.
    EXPECT_EQ(assets.numQueued(), 5);
    std::vector<double> ratios;
    assets.loadQueue([&](double r) { ratios.push_back(r); });
    // loadQueue only schedules the work. No report arrives until frames run, so a caller can
    // finish its own setup first.
    EXPECT_TRUE(ratios.empty());
    frames.runAll();
    ASSERT_FALSE(ratios.empty());
    EXPECT_EQ(ratios.back(), 1.0);
    // A ratio of 1.0 means that the load has ended, and callers act on it, so it must arrive once
    // and last. A second one would run their follow-up twice.
    EXPECT_EQ(std::count(ratios.begin(), ratios.end(), 1.0), 1);
    EXPECT_TRUE(std::is_sorted(ratios.begin(), ratios.end()));

    ASSERT_TRUE(assets.getTexture("menu_bg"));
    EXPECT_FLOAT_EQ(assets.getTexture("menu_bg")->width(), 2);
    ASSERT_TRUE(assets.getTexture("road"));
    EXPECT_FLOAT_EQ(assets.getTexture("road")->width(), 1);  // two pixels a point
    // A sound is handed out as the path of its file, here from a subfolder, and not as loaded
    // data.
    EXPECT_EQ(assets.getSound("snd_boom"), root / "assets/sounds/sub/snd_boom.wav");
    ASSERT_TRUE(assets.getByteArray("gameAssets"));
    EXPECT_EQ(
        std::string(assets.getByteArray("gameAssets")->begin(), assets.getByteArray("gameAssets")->end()),
        "zip bytes");
    EXPECT_TRUE(lines.empty());
}

TEST_F(AssetsTest, ABadFileGetsOneLineAndTheLoadGoesOn) {
    writeText("assets/textures/broken.png", "not a picture");
    writePng("assets/textures/good.png");
    assets.enqueue("assets/textures");
    assets.enqueue("assets/missing.zip");
    bool done = false;
    // Overwritten by each report, so it ends up true only if the last one was exactly 1.0. Bad
    // files still count towards the progress, or the load would never reach its end.
    assets.loadQueue([&](double r) { done = r == 1.0; });
    frames.runAll();
    EXPECT_TRUE(done);
    EXPECT_TRUE(assets.getTexture("good"));
    EXPECT_FALSE(assets.getTexture("broken"));
    EXPECT_FALSE(assets.getByteArray("missing"));
    ASSERT_EQ(lines.size(), 2u);
    // The missing file is reported first, although it was queued after the folder.
    EXPECT_TRUE(lines[0].starts_with("assets/missing.zip: ")) << lines[0];
    EXPECT_TRUE(lines[1].starts_with("assets/textures/broken.png: ")) << lines[1];
}

TEST_F(AssetsTest, ARefusedTextureIsABadFile) {
    writePng("assets/textures/a.png");
    // The picture itself is good, but the graphics side turns it down. That has to end like a
    // broken file, with one line and no texture, and must not escape as an exception.
    gpu.refuse = true;
    assets.enqueue("assets/textures/a.png");
    // An empty function is allowed for callers that do not follow the progress.
    assets.loadQueue({});
    frames.runAll();
    EXPECT_FALSE(assets.getTexture("a"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("refused"), std::string::npos);
}

TEST_F(AssetsTest, ALoosePictureIsReadAtOnceWithoutJoiningTheAssets) {
    // The file has a jpg name but holds PNG bytes and still loads, so decoding goes by the content
    // and not by the extension.
    writePng("assets/textures/loading_background.jpg");
    // No frames are run in this test: the picture is ready when the call returns.
    TexturePtr picture = assets.loadLoosePicture("assets/textures/loading_background.jpg");
    ASSERT_TRUE(picture);
    EXPECT_FLOAT_EQ(picture->width(), 2);
    EXPECT_FALSE(assets.getTexture("loading_background"));
    // A missing file gives a null pointer and one line in the log.
    EXPECT_FALSE(assets.loadLoosePicture("assets/textures/none.jpg"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(lines[0].starts_with("assets/textures/none.jpg: ")) << lines[0];
}

TEST_F(AssetsTest, AnEmptyLoadStillReportsOneOnALaterFrame) {
    // No report carries -1, so this value shows whether the callback has run.
    double last = -1;
    assets.loadQueue([&](double r) { last = r; });
    // Even with nothing to do, the report waits for a later frame. A caller can rely on its
    // callback not running inside loadQueue.
    EXPECT_EQ(last, -1);
    frames.runAll();
    EXPECT_EQ(last, 1.0);
}

TEST_F(AssetsTest, ALoadStartedFromAProgressReportRunsAfterIt) {
    writeText("assets/coverTextures/coverAssets.zip", "cover");
    writeText("assets/menuAssets.zip", "menu");
    assets.enqueue("assets/menuAssets.zip");
    std::vector<std::string> order;
    assets.loadQueue([&](double r) {
        // Only the final report starts the second load. Earlier ones would queue the covers again
        // for each step.
        if (r < 1) return;
        order.push_back("menu");
        assets.enqueue("assets/coverTextures");
        // This runs while the first load is still making its last report, so the manager must
        // already be able to take a new load at that point. The new one has its own callback and
        // its own count up to 1.
        assets.loadQueue([&](double r2) {
            if (r2 == 1) order.push_back(assets.getByteArray("coverAssets") ? "cover" : "no cover");
        });
    });
    // One call is enough for both loads, as it also runs the steps that are posted while it is
    // working.
    frames.runAll();
    EXPECT_EQ(order, (std::vector<std::string>{"menu", "cover"}));
}

TEST_F(AssetsTest, RemovingDropsTheAssetOfThatKindOnly) {
    writeText("assets/fonts/white_font_1.fnt", "<font/>");
    writePng("assets/fonts/white_font_1.png");
    assets.enqueue("assets/fonts");
    assets.loadQueue({});
    frames.runAll();
    // The folder holds two files, but only the picture takes up a texture.
    EXPECT_EQ(gpu.live.size(), 1u);
    EXPECT_TRUE(assets.removeAsset("white_font_1", AssetKind::ByteArray));
    EXPECT_FALSE(assets.getByteArray("white_font_1"));
    EXPECT_TRUE(assets.getTexture("white_font_1"));
    // Removing something that is no longer there is harmless and reports false.
    EXPECT_FALSE(assets.removeAsset("white_font_1", AssetKind::ByteArray));
    EXPECT_TRUE(assets.removeAsset("white_font_1", AssetKind::Texture));
    // Nothing else holds the texture, so removing the asset frees it on the graphics side at once.
    EXPECT_TRUE(gpu.live.empty());
}

TEST_F(AssetsTest, PictureFilesWithTheSameBytesShareOneTexture) {
    writePng("assets/fonts/red_font_1.png");
    writePng("assets/fonts/white_font_1@2x.png");
    write("assets/fonts/yellow_font_1.png", kOpaquePng, sizeof kOpaquePng);
    assets.enqueue("assets/fonts");
    assets.loadQueue({});
    frames.runAll();
    // Three files give two textures: the first two have the same bytes, while the third holds a
    // different picture.
    EXPECT_EQ(gpu.live.size(), 2u);
    // These pointers keep the shared texture alive on their own, so removing the assets is not
    // enough to free it until both are reset.
    TexturePtr red = assets.getTexture("red_font_1"), white = assets.getTexture("white_font_1");
    ASSERT_TRUE(red && white);
    EXPECT_EQ(red->gpuId(), white->gpuId());
    EXPECT_FLOAT_EQ(white->width(), red->width() / 2);  // each keeps its own density
    EXPECT_NE(assets.getTexture("yellow_font_1")->gpuId(), red->gpuId());

    // Equal hashes are checked against the earlier file, which has changed here.
    write("assets/fonts/red_font_1.png", kOpaquePng, sizeof kOpaquePng);
    assets.removeAsset("white_font_1", AssetKind::Texture);
    // orange_font_1 has the bytes that red_font_1 was loaded from, so their hashes match. The file
    // on disk now holds another picture, though, and the comparison fails. Sharing on the hash
    // alone would skip that check, so orange_font_1 gets a texture of its own.
    writePng("assets/more/orange_font_1.png");
    assets.enqueue("assets/more");
    assets.loadQueue({});
    frames.runAll();
    EXPECT_NE(assets.getTexture("orange_font_1")->gpuId(), red->gpuId());

    // The first picture has gone with its textures; orange_font_1's, of the same bytes, is found.
    red.reset();
    white.reset();
    // With both pointers reset and white_font_1 already removed, this was the last hold on the
    // first texture. The entry for these bytes must now lead to orange_font_1 and not to a texture
    // that is gone.
    assets.removeAsset("red_font_1", AssetKind::Texture);
    writePng("assets/last/purple_font_1.png");
    // Counted after the removal, so an unchanged number means that purple_font_1 brought no new
    // texture.
    const std::size_t before = gpu.live.size();
    assets.enqueue("assets/last");
    assets.loadQueue({});
    frames.runAll();
    EXPECT_EQ(gpu.live.size(), before);
    EXPECT_EQ(assets.getTexture("purple_font_1")->gpuId(), assets.getTexture("orange_font_1")->gpuId());
    EXPECT_TRUE(lines.empty());
}

TEST_F(AssetsTest, AStepAfterTheManagerIsGoneDoesNothing) {
    writePng("assets/textures/a.png");
    // Held by pointer so that it can be destroyed before the frames run, while the frame queue
    // lives on.
    auto other = std::make_unique<AssetManager>(gpu, root, frames.poster());
    other->enqueue("assets/textures");
    bool called = false;
    other->loadQueue([&](double) { called = true; });
    // The step posted by loadQueue is still waiting in the queue. When it runs, it has to notice
    // that its manager is gone and return without touching it or calling the callback.
    other.reset();
    frames.runAll();
    EXPECT_FALSE(called);
}

}  // namespace
}  // namespace bw::test
