/*
 * Loads queued files into three name maps, one per asset kind, over several display frames.
 * enqueue only collects paths; loadQueue turns them into a load, and startNext posts step, which
 * reads files until its byte budget is spent and then posts itself again. One load runs at a time,
 * guarded by running_, while the others wait in loads_ in order. A file that fails is logged and
 * counted as done, so the load still reaches its end.
 */
#include "engine/assets.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <iostream>

#include "engine/picture_file.h"

namespace bw {

namespace fs = std::filesystem;

namespace {
// Bytes read in one display frame before the rest waits for the next, so the bar can fill.
constexpr std::size_t kBytesPerStep = 4u << 20;

std::string lower(std::string s) {
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    return s;
}

// Throws when the file cannot be opened or read; the callers turn the message into a debug line,
// except sameAsBefore, which takes it as no match.
Bytes readFile(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::error_code ec;
    if (!in) throw std::runtime_error(fs::exists(file, ec) ? "cannot be opened" : "no such file");
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot be read");
    return bytes;
}

}  // namespace

std::string_view assetKindText(AssetKind kind) {
    switch (kind) {
        case AssetKind::Texture: return "texture";
        case AssetKind::Sound: return "sound";
        case AssetKind::ByteArray: return "byteArray";
    }
    return "";
}

std::optional<AssetKind> parseAssetKind(std::string_view text) {
    for (AssetKind k : {AssetKind::Texture, AssetKind::Sound, AssetKind::ByteArray})
        if (assetKindText(k) == text) return k;
    return std::nullopt;
}

AssetManager::AssetManager(platform::Gpu& gpu, fs::path root, PostToLaterFrame post, float scaleFactor,
                           LogLine log)
    : gpu_(gpu),
      root_(std::move(root)),
      post_(std::move(post)),
      scaleFactor_(scaleFactor),
      log_(std::move(log)) {
    if (!log_) log_ = [](const std::string& line) { std::cerr << line << '\n'; };
}

std::string AssetManager::assetName(const fs::path& file) {
    return std::string(withoutDensitySuffix(file.stem().string()));
}

// The case of the extension does not matter: "A.PNG" is a texture. An extension not listed here,
// or none, makes the file a byte blob.
AssetKind AssetManager::assetKindOf(const fs::path& file) {
    std::string ext = lower(file.extension().string());
    if (ext == ".png" || ext == ".jpg" || ext == ".jpeg") return AssetKind::Texture;
    if (ext == ".mp3" || ext == ".ogg" || ext == ".wav") return AssetKind::Sound;
    return AssetKind::ByteArray;
}

// For debug lines: the path relative to the root, or the path as given when no relative one can be
// formed.
std::string AssetManager::shown(const fs::path& file) const {
    std::error_code ec;
    fs::path rel = fs::relative(file, root_, ec);
    return (ec || rel.empty() ? file : rel).generic_string();
}

void AssetManager::enqueue(const std::string& path) {
    fs::path full = root_ / path;
    std::error_code ec;
    if (fs::is_directory(full, ec)) {
        std::vector<fs::path> files;
        for (auto it = fs::recursive_directory_iterator(full, ec);
             !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
            bool hidden = it->path().filename().string().starts_with('.');
            // Dot folders are not entered, so what lies below them is left out as well.
            if (hidden && it->is_directory()) it.disable_recursion_pending();
            if (!hidden && it->is_regular_file()) files.push_back(it->path());
        }
        if (ec) log_(fmt::format("{}: the folder cannot be listed ({})", path, ec.message()));
        // Directory order is unspecified; sorting fixes which of two files with the same asset
        // name loads last and so keeps the name.
        std::sort(files.begin(), files.end());
        queue_.insert(queue_.end(), files.begin(), files.end());
    } else if (fs::is_regular_file(full, ec)) {
        queue_.push_back(full);
    } else {
        log_(fmt::format("{}: no such file or folder", path));
    }
}

void AssetManager::loadQueue(Progress progress) {
    // An empty queue still makes a load, whose single step reports 1 on a later frame.
    loads_.push_back({std::move(queue_), 0, std::move(progress)});
    queue_.clear();
    startNext();
}

void AssetManager::startNext() {
    if (running_ || loads_.empty()) return;
    running_ = true;
    post_([life = std::weak_ptr<int>(life_), this] {
        if (!life.expired()) step();
    });
}

void AssetManager::step() {
    Load& load = loads_.front();
    std::size_t bytesRead = 0;
    // The budget is checked between files, so a file is never split and a step handles at least
    // one if one is left. Of three unlike pictures of 3 MiB, two are read (0 and then 3 are below
    // 4 MiB) and the third waits. Sounds add nothing, since only their path is stored.
    while (load.done < load.files.size() && bytesRead < kBytesPerStep) {
        loadFile(load.files[load.done], bytesRead);
        ++load.done;
    }
    std::weak_ptr<int> life = life_;
    if (load.done < load.files.size()) {
        double ratio = double(load.done) / double(load.files.size());
        // Copied, because the callback may call loadQueue, which can reallocate loads_ and leave
        // `load` dangling, or may destroy the manager. For the same reason the next step is posted
        // before the call and no member is touched after it.
        Progress progress = load.progress;
        post_([life, this] {
            if (!life.expired()) step();
        });
        if (progress) progress(ratio);
        return;
    }
    Progress progress = std::move(load.progress);
    loads_.erase(loads_.begin());
    // Cleared, with the load already removed, before the last report, so that a loadQueue made
    // inside the callback starts at once; the startNext below then finds running_ set and does
    // nothing.
    running_ = false;
    if (progress) progress(1.0);
    if (!life.expired()) startNext();
}

void AssetManager::loadFile(const fs::path& file, std::size_t& bytesRead) {
    std::string name = assetName(file);
    AssetKind kind = assetKindOf(file);
    try {
        switch (kind) {
            case AssetKind::Sound: {
                // Sounds are not opened here, so only this check notices a missing file.
                if (!fs::is_regular_file(file)) throw std::runtime_error("no such file");
                if (sounds_.contains(name))
                    log_(fmt::format("{}: replaces the sound '{}'", shown(file), name));
                sounds_[name] = file;
                break;
            }
            case AssetKind::Texture: {
                TexturePtr texture = readTexture(file, bytesRead);
                if (textures_.contains(name))
                    log_(fmt::format("{}: replaces the texture '{}'", shown(file), name));
                textures_[name] = std::move(texture);
                break;
            }
            case AssetKind::ByteArray: {
                auto bytes = std::make_shared<const Bytes>(readFile(file));
                bytesRead += bytes->size();
                if (blobs_.contains(name))
                    log_(fmt::format("{}: replaces the byte blob '{}'", shown(file), name));
                blobs_[name] = std::move(bytes);
                break;
            }
        }
    } catch (const std::exception& e) {
        log_(fmt::format("{}: {}", shown(file), e.what()));
    }
}

TexturePtr AssetManager::readTexture(const fs::path& file, std::size_t& bytesRead) {
    std::shared_ptr<GpuPicture> shared;
    std::size_t hash = 0;
    PictureFile picture;
    {
        // Scoped so that the file's bytes are freed before the upload.
        const Bytes bytes = readFile(file);
        bytesRead += bytes.size();
        hash = std::hash<std::string_view>{}(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
        shared = sameAsBefore(bytes, hash, bytesRead);
        if (!shared) picture = decodePicture(bytes, OpaquePng::Rgb565);
    }
    if (!shared) {
        shared = uploadPicture(gpu_, picture);
        picturesRead_.emplace(hash, PictureRead{file, shared});
    }
    // The scale belongs to the texture, not to the shared picture: equal bytes named "x@2x" and
    // "y" share one upload, yet show at 2 and at scaleFactor_ pixels a point.
    int density = densitySuffix(file.stem().string());
    float scale = density > 0 ? float(density) : scaleFactor_;
    return std::make_shared<const Texture>(std::move(shared), scale);
}

std::shared_ptr<GpuPicture> AssetManager::sameAsBefore(const Bytes& bytes, std::size_t hash,
                                                       std::size_t& bytesRead) {
    auto [it, end] = picturesRead_.equal_range(hash);
    while (it != end) {
        // The lock keeps the picture alive while the earlier file is compared; an entry whose
        // picture has gone is erased on the way.
        std::shared_ptr<GpuPicture> picture = it->second.picture.lock();
        if (!picture) {
            it = picturesRead_.erase(it);
            continue;
        }
        // Equal hashes do not prove equal bytes, and the earlier file is read again rather than kept.
        try {
            const Bytes before = readFile(it->second.file);
            // Reading the earlier file again takes time too, so it counts towards the step's
            // budget.
            bytesRead += before.size();
            if (before == bytes) return picture;
        } catch (const std::exception&) {
            // Gone or unreadable since: this picture is uploaded on its own.
        }
        ++it;
    }
    return nullptr;
}

TexturePtr AssetManager::loadLoosePicture(const std::string& path) {
    fs::path file = root_ / path;
    try {
        std::size_t bytesRead = 0;
        return readTexture(file, bytesRead);
    } catch (const std::exception& e) {
        log_(fmt::format("{}: {}", shown(file), e.what()));
        return nullptr;
    }
}

BytesPtr AssetManager::readLooseFile(const std::string& path) {
    fs::path file = root_ / path;
    try {
        return std::make_shared<const Bytes>(readFile(file));
    } catch (const std::exception& e) {
        log_(fmt::format("{}: {}", shown(file), e.what()));
        return nullptr;
    }
}

TexturePtr AssetManager::getTexture(std::string_view name) const {
    auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : it->second;
}

std::optional<fs::path> AssetManager::getSound(std::string_view name) const {
    auto it = sounds_.find(name);
    if (it == sounds_.end()) return std::nullopt;
    return it->second;
}

BytesPtr AssetManager::getByteArray(std::string_view name) const {
    auto it = blobs_.find(name);
    return it == blobs_.end() ? nullptr : it->second;
}

// Only the map's reference goes: a texture or blob still held elsewhere stays usable, and an asset
// of the same name but another kind is untouched.
bool AssetManager::removeAsset(std::string_view id, AssetKind kind) {
    auto drop = [id](auto& map) {
        auto it = map.find(id);
        if (it == map.end()) return false;
        map.erase(it);
        return true;
    };
    switch (kind) {
        case AssetKind::Texture: return drop(textures_);
        case AssetKind::Sound: return drop(sounds_);
        case AssetKind::ByteArray: return drop(blobs_);
    }
    return false;
}

}  // namespace bw
