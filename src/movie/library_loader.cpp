#include "movie/library_loader.h"

#include <fmt/format.h>
#include <zip.h>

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
        std::string reason = zip_error_strerror(&error);
        zip_error_fini(&error);
        if (!zip_) throw LibraryError(fmt::format("not a zip archive ({})", reason));
        zip_int64_t n = zip_get_num_entries(zip_, 0);
        for (zip_int64_t i = 0; i < n; ++i)
            if (const char* entry = zip_get_name(zip_, i, 0)) names_.emplace(entry, i);
    }
    ZipArchive(const ZipArchive&) = delete;
    ZipArchive& operator=(const ZipArchive&) = delete;
    ~ZipArchive() { zip_discard(zip_); }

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

// One load in progress; the posted steps own it until it ends.
struct Job {
    std::string name;
    platform::Gpu& gpu;
    PostToLaterFrame post;
    LibraryLoader::Ready onReady;
    LibraryLoader::Failed onFailed;
    LibraryData data;
    const TextureGroupData* group = nullptr;
    std::vector<Bytes> atlasBytes;  // of the chosen group, in its order
    // Pictures decoded on worker threads, in the same order, when decoding in the background.
    std::vector<std::future<PictureFile>> decoding;
    std::size_t atlasesMade = 0;
    std::vector<std::pair<std::string, AnimationLibrary::ImageSymbol>> images;

    void fail(const std::string& fault) const {
        if (onFailed) onFailed(fmt::format("Animation library \"{}\": {}", name, fault));
    }
};

void readArchive(Job& job, const Bytes& archive, int contentScale) {
    ZipArchive zip(archive);
    auto version = zip.find("version");
    if (!version) throw LibraryError("the archive holds no \"version\"");
    Bytes v = zip.read(*version, "version");
    std::string versionText(v.begin(), v.end());
    if (versionText != "2") throw LibraryError(fmt::format("\"version\" is \"{}\", not \"2\"", versionText));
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
    if (!job.group) return;
    for (const auto& atlas : job.group->atlases) {
        auto entry = zip.find(atlas.file);
        if (!entry) throw LibraryError(fmt::format("atlas \"{}\" is not in the archive", atlas.file));
        job.atlasBytes.push_back(zip.read(*entry, atlas.file));
    }
}

// Starts decoding every atlas on worker threads of their own: the start-up waits for the slowest
// atlas, not for all of them in turn.
void decodeInBackground(Job& job) {
    for (Bytes& bytes : job.atlasBytes)
        job.decoding.push_back(
            std::async(std::launch::async, [bytes = std::move(bytes)] { return decodePicture(bytes); }));
}

// The next atlas has been decoded, or is decoded now on this thread.
bool nextAtlasReady(const Job& job) {
    return job.decoding.empty() ||
           job.decoding[job.atlasesMade].wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void makeAtlas(Job& job) {
    const AtlasData& atlas = job.group->atlases[job.atlasesMade];
    std::shared_ptr<GpuPicture> picture;
    try {
        if (job.decoding.empty()) {
            picture = uploadPicture(job.gpu, decodePicture(job.atlasBytes[job.atlasesMade]));
            job.atlasBytes[job.atlasesMade].clear();
        } else {
            picture = uploadPicture(job.gpu, job.decoding[job.atlasesMade].get());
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
    for (auto& [symbol, image] : job.images) known[symbol] = true;
    for (auto& m : job.data.movies) known[m.id] = true;
    for (auto& m : job.data.movies) {
        for (const auto& layer : m.layers)
            for (const auto& k : layer.keyframes)
                if (k.ref && !known.contains(*k.ref))
                    throw LibraryError(
                        fmt::format("movie \"{}\" layer \"{}\" shows \"{}\", which the library lacks", m.id,
                                    layer.name, *k.ref));
        LabelTable labels = buildLabelTable(m);
        movies.push_back(std::make_shared<const MovieSymbol>(MovieSymbol{std::move(m), std::move(labels)}));
    }
    return std::make_shared<AnimationLibrary>(job.name, job.data.frameRate, std::move(job.images),
                                              std::move(movies));
}

void runStep(const std::shared_ptr<Job>& job) {
    std::shared_ptr<AnimationLibrary> library;
    try {
        if (job->group && job->atlasesMade < job->group->atlases.size()) {
            if (!nextAtlasReady(*job)) {
                job->post([job] { runStep(job); });
                return;
            }
            makeAtlas(*job);
            if (job->atlasesMade < job->group->atlases.size()) {
                job->post([job] { runStep(job); });
                return;
            }
        }
        library = finish(*job);
    } catch (const std::exception& e) {
        job->fail(e.what());
        return;
    }
    if (job->onReady) job->onReady(std::move(library));
}

}  // namespace

LibraryLoader::LibraryLoader(platform::Gpu& gpu, int contentScale, PostToLaterFrame post, bool background)
    : gpu_(gpu), contentScale_(contentScale), post_(std::move(post)), background_(background) {}

void LibraryLoader::load(std::string name, BytesPtr archive, Ready onReady, Failed onFailed) const {
    auto job =
        std::make_shared<Job>(Job{std::move(name), gpu_, post_, std::move(onReady), std::move(onFailed)});
    post_([job, archive = std::move(archive), scale = contentScale_, background = background_] {
        try {
            if (!archive) throw LibraryError("its archive was not loaded");
            readArchive(*job, *archive, scale);
            if (background) decodeInBackground(*job);
        } catch (const std::exception& e) {
            job->fail(e.what());
            return;
        }
        runStep(job);
    });
}

}  // namespace bw
