// The asset manager: files and folders of the application folder, queued, loaded over several display
// frames with progress reports, and then looked up by name. A name is the file name without folder and
// extension; a loose picture named "x@2x" has two pixels a point and is found as "x". Picture files
// with the same bytes share one texture on the GPU.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/texture.h"

namespace bw {

namespace platform {
class Gpu;
}

using Bytes = std::vector<std::uint8_t>;
using BytesPtr = std::shared_ptr<const Bytes>;

// Runs a step on a later display frame, never within the call.
using PostToLaterFrame = std::function<void(std::function<void()>)>;
// Writes one debug line.
using LogLine = std::function<void(const std::string&)>;

enum class AssetKind { Texture, Sound, ByteArray };

// "texture", "sound", "byteArray".
std::string_view assetKindText(AssetKind kind);
std::optional<AssetKind> parseAssetKind(std::string_view text);

class AssetManager {
public:
    // `progress` gets the loaded share, 0 to 1; the last report of a load is exactly 1.
    using Progress = std::function<void(double ratio)>;

    // `scaleFactor`: pixels a point of loose pictures without a density suffix. `log` defaults to
    // standard error.
    AssetManager(platform::Gpu& gpu, std::filesystem::path root, PostToLaterFrame post, float scaleFactor = 1,
                 LogLine log = {});
    AssetManager(const AssetManager&) = delete;
    AssetManager& operator=(const AssetManager&) = delete;

    // A file, or a folder with everything below it, relative to the root.
    void enqueue(const std::string& path);
    // Loads what is queued now; a later load waits until this one has ended.
    void loadQueue(Progress progress);
    int numQueued() const { return static_cast<int>(queue_.size()); }

    // Reads one picture at once, outside the queue and without registering it (the loading picture
    // shown before the queue has loaded); nullptr, with a debug line, when it cannot be read.
    TexturePtr loadLoosePicture(const std::string& path);
    // Reads one file at once, outside the queue and without registering it; nullptr, with a debug
    // line, when it cannot be read.
    BytesPtr readLooseFile(const std::string& path);

    TexturePtr getTexture(std::string_view name) const;
    std::optional<std::filesystem::path> getSound(std::string_view name) const;
    BytesPtr getByteArray(std::string_view name) const;

    // Drops the asset of that kind and name; false when there is none.
    bool removeAsset(std::string_view id, AssetKind kind);

    // The name and kind that a file is registered under.
    static std::string assetName(const std::filesystem::path& file);
    static AssetKind assetKindOf(const std::filesystem::path& file);

private:
    struct Load {
        std::vector<std::filesystem::path> files;
        std::size_t done = 0;
        Progress progress;
    };
    void startNext();
    void step();
    void loadFile(const std::filesystem::path& file, std::size_t& bytesRead);
    TexturePtr readTexture(const std::filesystem::path& file, std::size_t& bytesRead);
    // The picture on the GPU of a file read before whose bytes are `bytes`, or null.
    std::shared_ptr<GpuPicture> sameAsBefore(const Bytes& bytes, std::size_t hash, std::size_t& bytesRead);
    std::string shown(const std::filesystem::path& file) const;

    platform::Gpu& gpu_;
    std::filesystem::path root_;
    PostToLaterFrame post_;
    float scaleFactor_;
    LogLine log_;
    std::vector<std::filesystem::path> queue_;
    std::vector<Load> loads_;  // the front one is running
    bool running_ = false;
    std::map<std::string, TexturePtr, std::less<>> textures_;
    std::map<std::string, std::filesystem::path, std::less<>> sounds_;
    std::map<std::string, BytesPtr, std::less<>> blobs_;
    struct PictureRead {
        std::filesystem::path file;
        std::weak_ptr<GpuPicture> picture;  // gone with the last texture that shows it
    };
    std::multimap<std::size_t, PictureRead> picturesRead_;  // by the hash of the file's bytes
    // Posted steps hold this weakly, so a step that outlives the manager does nothing.
    std::shared_ptr<int> life_ = std::make_shared<int>(0);
};

}  // namespace bw
