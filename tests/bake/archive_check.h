// Reads a baked archive back and checks what the game's reader relies on: the entries, every required
// field of library.json, and atlases that exist, are PNGs at most 4096 a side and hold every rect.
#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

namespace bw::bake::test {

using Bytes = std::vector<unsigned char>;

std::map<std::string, Bytes> readZip(const std::string& path);

struct PngSize {
    int width = 0, height = 0;
};
// Fails the test (and gives 0 x 0) when the bytes are not a PNG.
PngSize pngSize(const Bytes& png);

// Checks the archive with gtest assertions and gives its library.json.
nlohmann::json checkArchive(const std::string& zipPath);

const nlohmann::json* findMovie(const nlohmann::json& library, const std::string& id);
const nlohmann::json* findLayer(const nlohmann::json& movie, const std::string& name);

}  // namespace bw::bake::test
