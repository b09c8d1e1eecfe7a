// Reading animation libraries: archive faults, texture groups, label tables, the ease curve and the
// image factory.
#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <thread>

#include "engine/frame_queue.h"
#include "movie/fixture_library.h"
#include "movie/library_data.h"
#include "movie/library_loader.h"
#include "movie/movie.h"

namespace bw::test {
namespace {

Json oneMovie() { return Json::array({movie("clip", Json::array({layer("a", Json::array({kf(0, 3)}))}))}); }

BytesPtr shared(Bytes b) { return std::make_shared<const Bytes>(std::move(b)); }

std::string lowercase(std::string s) {
    // std::tolower is undefined for negative values other than EOF, hence the cast for bytes above
    // 127.
    for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

TEST(LibraryLoad, CompletesOnALaterFrameAndMakesOneTextureAnAtlas) {
    FakeGpu gpu;
    LoadResult r = loadArchive(shared(archiveOf(description(oneMovie()))), gpu);
    ASSERT_EQ(r.error, "");
    ASSERT_TRUE(r.library);
    EXPECT_FALSE(r.completedInCall);
    EXPECT_GE(r.frames, 1);
    // "box" and "dot" lie in the same atlas, so two pictures cost one texture.
    EXPECT_EQ(gpu.live.size(), 1u);
    EXPECT_TRUE(r.library->hasSymbol("clip"));
    EXPECT_TRUE(r.library->hasSymbol("box"));
}

TEST(LibraryLoad, FaultsNameTheLibraryAndTheFault) {
    Json noFrameRate = description(oneMovie());
    noFrameRate.erase("frameRate");
    // The second keyframe has only a duration; the expected message therefore points at
    // keyframes[1], counted from zero.
    Json noKeyIndex = description(
        Json::array({movie("clip", Json::array({layer("a", Json::array({kf(0, 2), {{"duration", 2}}}))}))}));
    Json atf = description(oneMovie());
    atf["textureFormat"] = "atf";
    Json unknownRef = description(
        Json::array({movie("clip", Json::array({layer("a", Json::array({kf(0, 2, {{"ref", "ghost"}})}))}))}));

    // A damaged archive whose directory claims about 4 GB for its first entry.
    Bytes hugeEntry = archiveOf(description(oneMovie()));
    // Looks for the signature of a central directory record, "PK" 1 2. The bound leaves room for
    // the bytes up to i + 27 that are overwritten.
    for (std::size_t i = 0; i + 28 < hugeEntry.size(); ++i)
        if (hugeEntry[i] == 'P' && hugeEntry[i + 1] == 'K' && hugeEntry[i + 2] == 1 &&
            hugeEntry[i + 3] == 2) {
            // Offset 24 holds the uncompressed size, low byte first: 00 00 00 F0 reads as
            // 0xF0000000, the 4026531840 bytes in the expected message. Only the first record is
            // changed.
            hugeEntry[i + 24] = 0, hugeEntry[i + 25] = 0, hugeEntry[i + 26] = 0, hugeEntry[i + 27] = 0xF0;
            break;
        }
    // An atlas whose header claims a picture 100 000 pixels wide.
    Bytes widePng = makePng(64, 64);
    // A PNG keeps its width high byte first at offset 16, after the 8-byte signature and the
    // length and type of the header chunk: 00 01 86 A0 is 100000.
    widePng[16] = 0, widePng[17] = 0x01, widePng[18] = 0x86, widePng[19] = 0xA0;
    // An atlas cut short inside its header, where the decoder has no reason of its own to give.
    Bytes cutPng = makePng(64, 64);
    // The header's fields end at byte 29, so 30 bytes keep them whole with a single byte of their
    // checksum.
    cutPng.resize(30);

    // `fault` is a fragment that the message must contain exactly once, whatever its case; `what`
    // labels the case in a failure.
    struct Case {
        const char* what;
        BytesPtr archive;
        const char* fault;
    } cases[] = {
        {"an entry that claims gigabytes", shared(std::move(hugeEntry)), "claims 4026531840 bytes"},
        {"an atlas that claims 100000 pixels",
         shared(archiveOf(description(oneMovie()), "2", {{"atlas0@2x.png", widePng}})), "larger than 8192"},
        {"no archive", nullptr, "its archive was not loaded"},
        {"not a zip", shared(bytesOf("hello")), "not a zip archive"},
        {"no library.json", shared(makeZip({{"version", bytesOf("2")}})), "no \"library.json\""},
        {"no version", shared(makeZip({{"library.json", bytesOf(description(oneMovie()).dump())}})),
         "no \"version\""},
        {"wrong version", shared(archiveOf(description(oneMovie()), "3")), "\"version\" is \"3\", not \"2\""},
        {"bad JSON", shared(makeZip({{"version", bytesOf("2")}, {"library.json", bytesOf("{")}})),
         "not valid JSON"},
        {"missing frameRate", shared(archiveOf(noFrameRate)), "\"frameRate\" is missing"},
        {"missing index", shared(archiveOf(noKeyIndex)),
         "movies[0].layers[0].keyframes[1]: \"index\" is missing"},
        {"atf atlases", shared(archiveOf(atf)), "\"atf\""},
        {"missing atlas",
         shared(
             makeZip({{"version", bytesOf("2")}, {"library.json", bytesOf(description(oneMovie()).dump())}})),
         "atlas \"atlas0@2x.png\" is not in the archive"},
        {"bad atlas", shared(archiveOf(description(oneMovie()), "2", {{"atlas0@2x.png", bytesOf("nope")}})),
         "atlas \"atlas0@2x.png\": not a readable PNG"},
        {"cut atlas", shared(archiveOf(description(oneMovie()), "2", {{"atlas0@2x.png", cutPng}})),
         "atlas \"atlas0@2x.png\": not a readable PNG or JPEG"},
        {"unknown symbol", shared(archiveOf(unknownRef)), "shows \"ghost\", which the library lacks"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FakeGpu gpu;
        LoadResult r = loadArchive(c.archive, gpu);
        EXPECT_FALSE(r.library);
        EXPECT_FALSE(r.completedInCall);
        // The library's name leads the message for each fault, including a null archive, and the
        // error comes on a later frame, never from inside load().
        EXPECT_TRUE(r.error.starts_with("Animation library \"fixture\": ")) << r.error;
        EXPECT_NE(r.error.find(c.fault), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find('\n'), std::string::npos);
        // The cause is said once, and never as an empty pair of brackets.
        std::string said = lowercase(r.error), fault = lowercase(c.fault);
        // Searches again from one past the first hit. If the fault is absent, npos + 1 wraps to 0
        // and this search finds nothing either, so only the check for its presence fails.
        EXPECT_EQ(said.find(fault, said.find(fault) + 1), std::string::npos) << r.error;
        EXPECT_EQ(r.error.find("()"), std::string::npos) << r.error;
    }
}

TEST(LibraryLoad, RefusedTextureIsALoadError) {
    FakeGpu gpu;
    // Must be set before the load, since the atlas texture is made during it.
    gpu.refuse = true;
    LoadResult r = loadArchive(shared(archiveOf(description(oneMovie()))), gpu);
    EXPECT_NE(r.error.find("refused"), std::string::npos) << r.error;
}

TEST(TextureGroups, LargestNotAboveTheContentScaleElseTheSmallest) {
    // Out of order on purpose, so picking by position cannot pass. Content scale 3 gives 2,
    // because 4 is above it; 0 gives 1, because no group is small enough and the smallest stands
    // in.
    std::vector<TextureGroupData> groups = {{4, {}}, {1, {}}, {2, {}}};
    struct Case {
        int contentScale;
        int chosen;
    } cases[] = {{1, 1}, {2, 2}, {3, 2}, {4, 4}, {8, 4}, {0, 1}};
    for (auto c : cases)
        EXPECT_EQ(chooseTextureGroup(groups, c.contentScale)->scaleFactor, c.chosen) << c.contentScale;
    EXPECT_EQ(chooseTextureGroup({}, 2), nullptr);
}

TEST(TextureGroups, AtlasScaleComesFromTheFileName) {
    EXPECT_EQ(atlasScale("atlas0@2x.png"), 2);
    EXPECT_EQ(atlasScale("dir/atlas1@4x.png"), 4);
    EXPECT_EQ(atlasScale("atlas0.png"), 1);
    // Without digits between "@" and "x" the scale falls back to 1, as it does for a name with no
    // "@" part at all.
    EXPECT_EQ(atlasScale("atlas@x.png"), 1);
}

TEST(TextureGroups, OnlyTheChosenGroupIsMadeAndMeasuredInPoints) {
    Json d = description(oneMovie());
    // The added group also has a "box", but 4 by 4 pixels at scale 1, so the sizes checked below
    // tell which group was used.
    d["textureGroups"].push_back(
        {{"scaleFactor", 1},
         {"atlases",
          Json::array(
              {{{"file", "atlas0.png"},
                {"textures",
                 Json::array({{{"symbol", "box"}, {"rect", {0, 0, 4, 4}}, {"origin", {0, 0}}}})}}})}});
    FakeGpu gpu;
    LoadResult r = loadArchive(shared(archiveOf(d, "2", {{"atlas0.png", makePng(4, 4)}})), gpu, 2);
    ASSERT_TRUE(r.library) << r.error;
    EXPECT_EQ(gpu.live.size(), 1u);
    // The single live texture is the 64 by 64 atlas of the scale 2 group; the 4 by 4 one was never
    // uploaded.
    EXPECT_EQ(gpu.live.begin()->second, std::make_pair(64, 64));
    auto box = r.library->createImage("box");
    // Pixels are divided by the atlas scale of 2: a 40 by 20 rectangle becomes 20 by 10 points,
    // and its origin (10, 10) becomes the pivot (5, 5).
    EXPECT_FLOAT_EQ(box->width(), 20);
    EXPECT_FLOAT_EQ(box->height(), 10);
    EXPECT_FLOAT_EQ(box->pivotX, 5);
    EXPECT_FLOAT_EQ(box->pivotY, 5);
    EXPECT_EQ(box->name, "box");
}

TEST(LabelTable, FixedLabelsComeFirstThenLayersInOrder) {
    auto at = [](int index, int duration, std::string label) {
        KeyframeData k;
        k.index = index;
        k.duration = duration;
        k.label = std::move(label);
        return k;
    };
    // Both layers span four frames, 2 + 2 and 3 + 1, so the table has four rows, and frames 0 and
    // 3 get labels from both sources.
    MovieData m{"m", {{"a", {at(0, 2, "start"), at(2, 2, "end")}}, {"b", {at(0, 3, "b0"), at(3, 1, "b3")}}}};
    LabelTable t = buildLabelTable(m);
    ASSERT_EQ(t.size(), 4u);
    std::string first(kFirstFrameLabel), last(kLastFrameLabel);
    EXPECT_EQ(t[0], (std::vector<std::string>{first, "start", "b0"}));
    EXPECT_TRUE(t[1].empty());
    EXPECT_EQ(t[2], (std::vector<std::string>{"end"}));
    EXPECT_EQ(t[3], (std::vector<std::string>{last, "b3"}));

    MovieData one{"one", {{"a", {at(0, 1, "x")}}}};
    // In a movie of one frame, the first and last labels share frame 0, in that order, ahead of
    // the layer's own label.
    EXPECT_EQ(buildLabelTable(one)[0], (std::vector<std::string>{first, last, "x"}));
}

TEST(Ease, CurveByEaseValue) {
    // At t = 0.5, ease 1 gives t squared, 0.25, and ease -1 gives 1 - (1 - t) squared, 0.75. Ease
    // 0.5 lies halfway between linear and squared: (0.5 + 0.25) / 2 = 0.375. The last two cases
    // pin the ends of the curve at 0 and 1.
    struct Case {
        float ease, t, expected;
    } cases[] = {{0, 0.5f, 0.5f},       {1, 0.5f, 0.25f}, {-1, 0.5f, 0.75f}, {0.5f, 0.5f, 0.375f},
                 {-0.5f, 0.5f, 0.625f}, {1, 0, 0},        {-1, 1, 1}};
    for (auto c : cases) EXPECT_FLOAT_EQ(easeFraction(c.t, c.ease), c.expected) << c.ease << " " << c.t;
}

TEST(LibrarySymbols, WrongNamesKindsAndUseAfterDisposalFail) {
    FakeGpu gpu;
    auto lib = loadLibrary(
        Json::array({movie("clip", Json::array({layer("a", Json::array({kf(0, 3)}))})),
                     movie("loop", Json::array({layer("a", Json::array({kf(0, 1, {{"ref", "loop"}})}))}))}),
        gpu);
    // The library loads although "loop" refers to itself; the cycle is reported only when that
    // movie is created.
    ASSERT_TRUE(lib);
    EXPECT_THROW(lib->createMovie("ghost"), LibraryError);
    EXPECT_THROW(lib->createImage("clip"), LibraryError);
    EXPECT_THROW(lib->createMovie("box"), LibraryError);
    // A plain try block, because the message matters here as well as the type: an endless nesting
    // must be named as such.
    try {
        lib->createMovie("loop");
        ADD_FAILURE() << "a movie that contains itself was made";
    } catch (const LibraryError& e) {
        EXPECT_NE(std::string(e.what()).find("contains itself"), std::string::npos);
    }
    lib->dispose();
    EXPECT_THROW(lib->createImage("box"), LibraryError);
}

TEST(LibrarySymbols, TexturesGoWhenTheLibraryAndItsPicturesAreGone) {
    FakeGpu gpu;
    auto lib = loadLibrary(
        Json::array({movie("clip", Json::array({layer("a", Json::array({kf(0, 3, {{"ref", "box"}})}))}))}),
        gpu);
    auto clip = lib->createMovie("clip");
    // Disposing and dropping the library is not enough to free the atlas while a movie made from
    // it is alive; releasing `clip` below frees the last use.
    lib->dispose();
    lib.reset();
    EXPECT_EQ(gpu.live.size(), 1u);  // the movie still shows it
    clip.reset();
    EXPECT_TRUE(gpu.live.empty());
}

TEST(LibrarySymbols, AMovieNamedLikeAPictureReplacesIt) {
    FakeGpu gpu;
    // "dot" is also a picture in the default atlas. The movie takes over the name, so createImage
    // fails as it does for any movie symbol.
    auto lib =
        loadLibrary(Json::array({movie("dot", Json::array({layer("a", Json::array({kf(0, 2)}))}))}), gpu);
    EXPECT_NO_THROW(lib->createMovie("dot"));
    EXPECT_THROW(lib->createImage("dot"), LibraryError);
}

// Prepares on worker threads, then loads, running a frame every millisecond until the load ends.
LoadResult loadInBackground(BytesPtr archive, FakeGpu& gpu) {
    // Declared before the loader, so it is destroyed after it and outlives the poster the loader
    // holds.
    FrameQueue frames;
    LoadResult result;
    LibraryLoader loader(gpu, 2, frames.poster(), true);
    auto prepared = loader.prepare("fixture", std::move(archive));
    loader.load(
        std::move(prepared), [&](std::shared_ptr<AnimationLibrary> l) { result.library = std::move(l); },
        [&](const std::string& error) { result.error = error; });
    // Relies on the queue not being idle while a worker still has a result to post. The limit of
    // 5000 rounds, at least a millisecond each, turns a load that never ends into an empty result
    // instead of a hang.
    for (int ms = 0; ms < 5000 && !frames.idle(); ++ms) {
        frames.runFrame();
        ++result.frames;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return result;
}

TEST(LibraryLoad, DecodingInTheBackgroundEndsAlike) {
    FakeGpu gpu;
    LoadResult good = loadInBackground(shared(archiveOf(description(oneMovie()))), gpu);
    ASSERT_EQ(good.error, "");
    ASSERT_TRUE(good.library);
    EXPECT_TRUE(good.library->hasSymbol("box"));
    EXPECT_EQ(gpu.live.size(), 1u);

    // The same FakeGpu serves all three loads; `good` still holds its library, and the failing
    // loads must report the same messages as loads without workers.
    LoadResult bad = loadInBackground(
        shared(archiveOf(description(oneMovie()), "2", {{"atlas0@2x.png", bytesOf("nope")}})), gpu);
    EXPECT_FALSE(bad.library);
    EXPECT_NE(bad.error.find("atlas \"atlas0@2x.png\": not a readable PNG"), std::string::npos) << bad.error;

    LoadResult notZip = loadInBackground(shared(bytesOf("not a zip")), gpu);
    EXPECT_FALSE(notZip.library);
    EXPECT_NE(notZip.error.find("Animation library \"fixture\": not a zip archive"), std::string::npos)
        << notZip.error;
}

}  // namespace
}  // namespace bw::test
