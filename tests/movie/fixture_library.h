// Small animation libraries written by the tests themselves: a JSON description, PNG atlases and a
// zip around them, loaded through the real loader.
#pragma once

#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets.h"
#include "engine/fake_gpu.h"
#include "movie/animation_library.h"

namespace bw::test {

using Json = nlohmann::json;
using Entries = std::vector<std::pair<std::string, Bytes>>;

Bytes bytesOf(std::string_view text);
Bytes makePng(int width, int height);
Bytes makeZip(const Entries& entries);

// A keyframe at `index` lasting `duration` frames, with more fields from `extra`.
Json kf(int index, int duration, Json extra = Json::object());
Json layer(std::string name, Json keyframes);
Json movie(std::string id, Json layers);

// The pictures of the default atlas "atlas0@2x.png" (64 by 64 pixels, two pixels a point): "box"
// 40 by 20 pixels with its origin at (10, 10), and "dot" 8 by 8 at (40, 0).
Json defaultTextures();
// frameRate 10, one texture group of scale 2 with the default atlas, and `movies`.
Json description(Json movies);
// "version", "library.json" and the default atlas, plus `extra` entries.
Bytes archiveOf(const Json& description, const std::string& version = "2", const Entries& extra = {});

struct LoadResult {
    std::shared_ptr<AnimationLibrary> library;
    std::string error;
    bool completedInCall = false;  // a callback ran before load() returned
    int frames = 0;
};
LoadResult loadArchive(BytesPtr archive, FakeGpu& gpu, int contentScale = 2);
// Loads the description with the default atlas; fails the test on a load error.
std::shared_ptr<AnimationLibrary> loadLibrary(const Json& movies, FakeGpu& gpu);

}  // namespace bw::test
