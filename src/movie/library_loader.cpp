#include "movie/library_loader.h"

#include <fmt/format.h>
#include <zip.h>

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <cctype>
#include <chrono>
#include <future>

#include <map>

#include "engine/picture_file.h"
#include "movie/animation_library.h"
#include "movie/library_data.h"

namespace bw {

namespace {

// No entry of a library comes near this: atlases are at most 8192 pixels a side.
constexpr zip_uint64_t kMaxEntryBytes = 128u << 20;

// The entries of a zip archive held in memory.
class ZipArchive {
public:
    explicit ZipArchive(const Bytes& bytes) {
        zip_error_t error;
        zip_error_init(&error);
        zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
        if (source) {
            zip_ = zip_open_from_source(source, ZIP_RDONLY, &error);
            if (!zip_) zip_source_free(source);
        }
        // libzip words "not a zip archive" itself; other reasons (a short file, a bad checksum) follow it.
        int code = zip_error_code_zip(&error);
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!reason.empty()) reason[0] = char(std::tolower(static_cast<unsigned char>(reason[0])));
        if (!zip_)
            throw LibraryError(code == ZIP_ER_NOZIP ? std::string("not a zip archive")
                                                    : fmt::format("not a readable zip archive ({})", reason));
        zip_int64_t n = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* entry = zip_get_name(zip_, i, 0)) names_.emplace(entry, i);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() { zip_discard(zip_); }

    const std::map<std::string, zip_int64_t>& entries() const { return names_; }

    // The entry of exactly that name, or one whose name ends in "/" and that name.
    std::optional<zip_int64_t> find(const std::string& wanted) const {
        if (auto it = names_.find(wanted); it != names_.end()) return it->second;
        for (auto& [entry, index] : names_)
            if (entry.size() > wanted.size() && entry.ends_with(wanted) &&
                entry[entry.size() - wanted.size() - 1] == '/')
                return index;
        return std::nullopt;
    }

    Bytes read(zip_int64_t index, const std::string& shown) const {
        zip_stat_t stat;
        if (zip_stat_index(zip_, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
            throw LibraryError(fmt::format("\"{}\" cannot be read", shown));
        // The size is the archive's own claim: a damaged one must not ask for gigabytes.
        if (stat.size > kMaxEntryBytes)
            throw LibraryError(
                fmt::format("\"{}\" claims {} bytes, more than {}", shown, stat.size, kMaxEntryBytes));
        zip_file_t* file = zip_fopen_index(zip_, index, 0);
        if (!file) throw LibraryError(fmt::format("\"{}\" cannot be opened ({})", shown, zip_strerror(zip_)));
        Bytes bytes(stat.size);
        zip_int64_t got = zip_fread(file, bytes.data(), bytes.size());
        zip_fclose(file);
        if (got < 0 || static_cast<zip_uint64_t>(got) != stat.size)
            throw LibraryError(fmt::format("\"{}\" is damaged", shown));
        return bytes;
    }

private:
    zip_t* zip_ = nullptr;
    std::map<std::string, zip_int64_t> names_;
};

// An archive read: its description and the atlases of the texture group that suits the scale.
struct ArchiveRead {
    LibraryData data;
    const TextureGroupData* group = nullptr;  // within `data`
    std::vector<Bytes> atlasBytes;            // of the chosen group, in its order
    // Pictures decoded on worker threads, in the same order, when decoding in the background.
    std::vector<std::future<PictureFile>> decoding;
};

}  // namespace

struct PreparedLibrary {
    std::string name;
    BytesPtr archive;
    // Set when the read runs on a worker thread; otherwise the load reads on a display frame.
    std::future<std::unique_ptr<ArchiveRead>> reading;
};

namespace {

// One load in progress; the posted steps own it until it ends.
struct Job {
    std::shared_ptr<PreparedLibrary> prepared;
    platform::Gpu& gpu;
    PostToLaterFrame post;
    LibraryLoader::Ready onReady;
    LibraryLoader::Failed onFailed;
    std::unique_ptr<ArchiveRead> read;
    std::size_t atlasesMade = 0;
    std::vector<std::pair<std::string, AnimationLibrary::ImageSymbol>> images;

    const std::string& name() const { return prepared->name; }
    void fail(const std::string& fault) const {
        if (onFailed) onFailed(fmt::format("Animation library \"{}\": {}", name(), fault));
    }
};

// Decodes an atlas on a worker thread of its own; the archive's copy goes as soon as it is decoded.
std::future<PictureFile> decodeLater(Bytes bytes) {
    return std::async(std::launch::async, [bytes = std::move(bytes)]() mutable {
        const Bytes file = std::move(bytes);
        return decodePicture(file, OpaquePng::Rgb565);
    });
}

// With `background`, every atlas is decoded on a worker thread of its own, so the start-up waits for
// the slowest atlas, not for all of them in turn. The pictures of an archive with few of them start
// decoding before the description is parsed, which takes as long as a large atlas.
std::unique_ptr<ArchiveRead> readArchive(const BytesPtr& archive, int contentScale, bool background) {
    constexpr std::size_t kMostEarlyDecodes = 16;
    if (!archive) throw LibraryError("its archive was not loaded");
    auto read = std::make_unique<ArchiveRead>();
    ArchiveRead& job = *read;
    ZipArchive zip(*archive);
    auto version = zip.find("version");
    if (!version) throw LibraryError("the archive holds no \"version\"");
    Bytes v = zip.read(*version, "version");
    std::string versionText(v.begin(), v.end());
    if (versionText != "2") throw LibraryError(fmt::format("\"version\" is \"{}\", not \"2\"", versionText));
    std::map<zip_int64_t, std::future<PictureFile>> early;
    if (background) {
        std::vector<std::pair<std::string, zip_int64_t>> pictures;
        for (const auto& [entry, index] : zip.entries())
            if (entry.ends_with(".png")) pictures.emplace_back(entry, index);
        if (pictures.size() <= kMostEarlyDecodes)
            for (const auto& [entry, index] : pictures) early[index] = decodeLater(zip.read(index, entry));
    }
    auto description = zip.find("library.json");
    if (!description) throw LibraryError("the archive holds no \"library.json\"");
    Bytes json = zip.read(*description, "library.json");
    try {
        job.data =
            parseLibraryData(std::string_view(reinterpret_cast<const char*>(json.data()), json.size()));
    } catch (const LibraryError& e) {
        throw LibraryError(fmt::format("library.json: {}", e.what()));
    }
    if (job.data.textureFormat == "atf")
        throw LibraryError(
            "its atlases are \"atf\" GPU files, which this game does not read; bake PNG atlases");

    job.group = chooseTextureGroup(job.data.textureGroups, contentScale);
    if (!job.group) return read;
    for (const auto& atlas : job.group->atlases) {
        auto entry = zip.find(atlas.file);
        if (!entry) throw LibraryError(fmt::format("atlas \"{}\" is not in the archive", atlas.file));
        if (auto started = early.find(*entry); started != early.end()) {
            job.decoding.push_back(std::move(started->second));
            early.erase(started);
        } else if (background) {
            job.decoding.push_back(decodeLater(zip.read(*entry, atlas.file)));
        } else {
            job.atlasBytes.push_back(zip.read(*entry, atlas.file));
        }
    }
    return read;
}

template <typename T>
bool ready(const std::future<T>& f) {
    return f.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

// The next atlas has been decoded, or is decoded now on this thread.
bool nextAtlasReady(const Job& job) {
    return job.read->decoding.empty() || ready(job.read->decoding[job.atlasesMade]);
}

void makeAtlas(Job& job) {
    ArchiveRead& read = *job.read;
    const AtlasData& atlas = read.group->atlases[job.atlasesMade];
    std::shared_ptr<GpuPicture> picture;
    try {
        if (read.decoding.empty()) {
            const Bytes file = std::move(read.atlasBytes[job.atlasesMade]);
            picture = uploadPicture(job.gpu, decodePicture(file, OpaquePng::Rgb565));
        } else {
            picture = uploadPicture(job.gpu, read.decoding[job.atlasesMade].get());
        }
    } catch (const PictureError& e) {
        throw LibraryError(fmt::format("atlas \"{}\": {}", atlas.file, e.what()));
    }
    float scale = static_cast<float>(atlasScale(atlas.file));
    for (const auto& t : atlas.textures) {
        auto texture = std::make_shared<const Texture>(picture, t.rect, scale);
        job.images.push_back({t.symbol, {std::move(texture), {t.origin.x / scale, t.origin.y / scale}}});
    }
    ++job.atlasesMade;
}

std::shared_ptr<AnimationLibrary> finish(Job& job) {
    std::vector<std::shared_ptr<const MovieSymbol>> movies;
    std::map<std::string, bool> known;
    LibraryData& data = job.read->data;
    for (auto& [symbol, image] : job.images) known[symbol] = true;
    for (auto& m : data.movies) known[m.id] = true;
    for (auto& m : data.movies) {
        for (const auto& layer : m.layers)
            for (const auto& k : layer.keyframes)
                if (k.ref && !known.contains(*k.ref))
                    throw LibraryError(
                        fmt::format("movie \"{}\" layer \"{}\" shows \"{}\", which the library lacks", m.id,
                                    layer.name, *k.ref));
        LabelTable labels = buildLabelTable(m);
        movies.push_back(std::make_shared<const MovieSymbol>(MovieSymbol{std::move(m), std::move(labels)}));
    }
    return std::make_shared<AnimationLibrary>(job.name(), data.frameRate, std::move(job.images),
                                              std::move(movies));
}

void runStep(const std::shared_ptr<Job>& job, int contentScale) {
    auto again = [&job, contentScale] { job->post([job, contentScale] { runStep(job, contentScale); }); };
    std::shared_ptr<AnimationLibrary> library;
    try {
        if (!job->read) {
            std::future<std::unique_ptr<ArchiveRead>>& reading = job->prepared->reading;
            if (!reading.valid()) {
                job->read = readArchive(job->prepared->archive, contentScale, false);
            } else if (ready(reading)) {
                job->read = reading.get();
            } else {
                again();
                return;
            }
            job->prepared->archive.reset();
        }
        const TextureGroupData* group = job->read->group;
        if (group && job->atlasesMade < group->atlases.size()) {
            if (!nextAtlasReady(*job)) {
                again();
                return;
            }
            makeAtlas(*job);
            // Off the frame, the library is finished on the frame after its last upload, so that the
            // screen it was loaded for is not built on the same frame as a large upload.
            if (job->atlasesMade < group->atlases.size() || !job->read->decoding.empty()) {
                again();
                return;
            }
        }
        library = finish(*job);
    } catch (const std::exception& e) {
        job->fail(e.what());
        return;
    }
#ifdef __GLIBC__
    // The description's parse tree and the decoded atlases were freed in many pieces; the allocator
    // keeps such pages unless told, and a library's load would otherwise stay in the footprint.
    malloc_trim(0);
#endif
    if (job->onReady) job->onReady(std::move(library));
}

}  // namespace

LibraryLoader::LibraryLoader(platform::Gpu& gpu, int contentScale, PostToLaterFrame post, bool background)
    : gpu_(gpu), contentScale_(contentScale), post_(std::move(post)), background_(background) {}

std::shared_ptr<PreparedLibrary> LibraryLoader::prepare(std::string name, BytesPtr archive) const {
    auto prepared =
        std::make_shared<PreparedLibrary>(PreparedLibrary{std::move(name), std::move(archive), {}});
    if (background_)
        prepared->reading =
            std::async(std::launch::async, [archive = prepared->archive, scale = contentScale_] {
                return readArchive(archive, scale, true);
            });
    return prepared;
}

void LibraryLoader::load(std::string name, BytesPtr archive, Ready onReady, Failed onFailed) const {
    load(prepare(std::move(name), std::move(archive)), std::move(onReady), std::move(onFailed));
}

void LibraryLoader::load(std::shared_ptr<PreparedLibrary> prepared, Ready onReady, Failed onFailed) const {
    auto job =
        std::make_shared<Job>(Job{std::move(prepared), gpu_, post_, std::move(onReady), std::move(onFailed)});
    post_([job, scale = contentScale_] { runStep(job, scale); });
}

}  // namespace bw
