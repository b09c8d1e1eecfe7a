#include "bake/library.h"

#include "bake/atlas.h"
#include "bake/bake_error.h"
#include "bake/framed_part.h"
#include "bake/sheet.h"
#include "bake/sheet_cache.h"
#include "bake/symbols.h"

#include <fmt/core.h>
#include <glib.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <filesystem>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <thread>

namespace bw::bake {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

namespace {

std::vector<std::string> filesWithExtension(const std::string& folder, const std::string& extension) {
    if (!fs::is_directory(folder)) fail(folder, 0, "no such source folder");
    std::vector<std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == extension)
            files.push_back(entry.path().string());
    std::sort(files.begin(), files.end());
    return files;
}

// Runs `work(i, worker)` for every i below `count` on up to `jobs` threads, `worker` naming the thread
// (0 to jobs - 1); rethrows the failure of the lowest i, so that the same faults always report alike.
template <typename Work>
void parallelFor(std::size_t count, int jobs, Work work) {
    std::atomic<std::size_t> next{0};
    std::exception_ptr failure;
    std::size_t failedAt = count;
    std::mutex failureLock;
    const auto run = [&](std::size_t worker) {
        for (std::size_t i = next++; i < count; i = next++) {
            try {
                work(i, worker);
            } catch (...) {
                const std::lock_guard lock(failureLock);
                if (i < failedAt) {
                    failure = std::current_exception();
                    failedAt = i;
                }
            }
        }
    };
    std::vector<std::thread> threads;
    const std::size_t n = std::min<std::size_t>(std::max(jobs, 1), count);
    for (std::size_t t = 1; t < n; ++t) threads.emplace_back(run, t);
    run(0);
    for (auto& t : threads) t.join();
    if (failure) std::rethrow_exception(failure);
}

// Every sheet's parts, in sheet and then document order: read back from `cacheFolder` (when not empty)
// where the sheet is unchanged, rendered otherwise; the rendered sheets are added to `rendered`.
std::vector<std::vector<Part>> renderSheets(const std::vector<std::string>& sheets, int jobs,
                                            const std::string& cacheFolder,
                                            std::vector<std::string>* rendered) {
    std::vector<std::vector<Part>> sheetParts(sheets.size());
    std::vector<char> kept(sheets.size(), 0);  // not vector<bool>: its bits are shared between threads
    std::vector<std::string> keys(sheets.size());
    const std::optional<SheetCache> cache =
        cacheFolder.empty() ? std::nullopt : std::optional<SheetCache>(cacheFolder);
    if (cache)
        parallelFor(sheets.size(), jobs, [&](std::size_t s, std::size_t) {
            keys[s] = SheetCache::keyOf(sheets[s]);
            if (auto parts = cache->load(keys[s], sheets[s])) {
                sheetParts[s] = std::move(*parts);
                kept[s] = 1;
            }
        });

    // Parts are rendered in parallel, not sheets: a large backdrop should not hold up a whole sheet.
    struct Task {
        std::size_t sheet, slot;  // the part's place in sheetParts
        PartOutline part;
    };
    std::vector<Task> tasks;
    std::vector<std::size_t> fresh;
    for (std::size_t s = 0; s < sheets.size(); ++s) {
        if (kept[s]) continue;
        fresh.push_back(s);
        const SheetOutline outline = readSheet(sheets[s]);
        sheetParts[s].resize(outline.parts.size());
        for (std::size_t p = 0; p < outline.parts.size(); ++p) tasks.push_back({s, p, outline.parts[p]});
    }
    std::vector<std::map<std::size_t, std::unique_ptr<SheetRenderer>>> opened(jobs);
    parallelFor(tasks.size(), jobs, [&](std::size_t i, std::size_t worker) {
        const Task& task = tasks[i];
        auto& renderer = opened[worker][task.sheet];
        if (!renderer) renderer = std::make_unique<SheetRenderer>(sheets[task.sheet]);
        sheetParts[task.sheet][task.slot] = renderer->render(task.part);
    });
    if (cache) {
        // A sheet saved again while it was rendered may not match its render: it is not kept.
        parallelFor(fresh.size(), jobs, [&](std::size_t f, std::size_t) {
            const std::size_t s = fresh[f];
            if (SheetCache::keyOf(sheets[s]) == keys[s]) cache->store(keys[s], sheetParts[s]);
        });
        cache->prune(std::set<std::string>(keys.begin(), keys.end()));
    }
    if (rendered)
        for (std::size_t s : fresh) rendered->push_back(sheets[s]);
    return sheetParts;
}

Json pairJson(const Pair& p) { return Json::array({p[0], p[1]}); }

// The archive's pivot is the point of the shown picture that sits at "loc"; the runtime places a picture by
// it alone, so a part's joint is written into it.
// `hidden`: the keyframe's alpha is written as 0 (a layer of invisible parts).
Json keyframeJson(const Keyframe& k, const Sources& sources, bool hidden) {
    Pair pivot = k.pivot;
    if (k.ref)
        if (const auto part = sources.parts.find(*k.ref); part != sources.parts.end())
            pivot = {pivot[0] + part->second.origin[0] / part->second.density,
                     pivot[1] + part->second.origin[1] / part->second.density};
    Json j;
    j["index"] = k.index;
    j["duration"] = k.duration;
    if (k.ref) j["ref"] = *k.ref;
    j["loc"] = pairJson(k.loc);
    j["scale"] = pairJson(k.scale);
    j["skew"] = pairJson(k.skew);
    j["pivot"] = pairJson(pivot);
    j["alpha"] = hidden ? 0.0 : k.alpha;
    j["visible"] = k.visible;
    j["ease"] = k.ease;
    j["tweened"] = k.tweened;
    if (k.label) j["label"] = *k.label;
    return j;
}

// A layer whose every picture is a clear part: drawing it would only blend transparent pixels.
bool clearLayer(const Layer& layer, const Sources& sources) {
    bool any = false;
    for (const Keyframe& k : layer.keyframes) {
        if (!k.ref) continue;
        const auto part = sources.parts.find(*k.ref);
        if (part == sources.parts.end() || !part->second.clear) return false;
        any = true;
    }
    return any;
}

Json moviesJson(const Sources& sources) {
    Json movies = Json::array();
    for (const auto& [id, movie] : sources.movies) {
        Json layers = Json::array();
        for (const Layer& layer : movie.layers) {
            Json l;
            l["name"] = layer.name;
            if (layer.flipbook) l["flipbook"] = true;
            l["keyframes"] = Json::array();
            const bool hidden = clearLayer(layer, sources);
            for (const Keyframe& k : layer.keyframes)
                l["keyframes"].push_back(keyframeJson(k, sources, hidden));
            layers.push_back(std::move(l));
        }
        movies.push_back({{"id", id}, {"layers", std::move(layers)}});
    }
    return movies;
}

struct ZipWriter {
    explicit ZipWriter(const std::string& path) : path_(path) {
        int error = 0;
        archive_ = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
        if (!archive_) fail(path, 0, "cannot create the archive");
    }
    ~ZipWriter() {
        if (archive_) zip_discard(archive_);
    }
    void add(const std::string& name, std::vector<unsigned char> bytes, bool compress) {
        buffers_.push_back(std::move(bytes));
        const auto& b = buffers_.back();
        zip_source_t* source = zip_source_buffer(archive_, b.data(), b.size(), 0);
        const zip_int64_t index =
            source ? zip_file_add(archive_, name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            if (source) zip_source_free(source);
            fail(path_, 0, "cannot add " + name + ": " + zip_strerror(archive_));
        }
        // A light level: the description deflates almost as well, in a fraction of the time.
        zip_set_file_compression(archive_, index, compress ? ZIP_CM_DEFLATE : ZIP_CM_STORE, compress ? 3 : 0);
        // A fixed time keeps the same sources baking to the same bytes.
        zip_file_set_mtime(archive_, index, 315532800, 0);
    }
    void close() {
        if (zip_close(archive_) != 0)
            fail(path_, 0, std::string("cannot write the archive: ") + zip_strerror(archive_));
        archive_ = nullptr;
    }

private:
    std::string path_;
    zip_t* archive_ = nullptr;
    std::vector<std::vector<unsigned char>> buffers_;
};

// Packs one group of parts (one density, all opaque or all not) into atlases of their own, appended to
// `atlases` and their descriptions to `atlasList`.
void addAtlases(const std::vector<const Part*>& group, int density, bool solid, const std::string& zipPath,
                int maxAtlasSide, std::vector<Surface>& atlases, Json& atlasList) {
    // Clear parts all share one clear area as large as the largest of them: their pictures are never
    // seen, only their sizes are, so they need no atlas space of their own. Parts with the same pixels
    // (a coin drawn for the HUD and for the loot) share one place too.
    std::vector<PackItem> items;
    std::vector<std::size_t> itemOf(group.size());
    std::vector<std::size_t> owner;  // the group index that each visible item was made for
    std::map<std::uint64_t, std::vector<std::size_t>> byHash;
    int clearWidth = 0, clearHeight = 0;
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Part& part = *group[i];
        if (part.clear) {
            clearWidth = std::max(clearWidth, widthOf(part.pixels));
            clearHeight = std::max(clearHeight, heightOf(part.pixels));
            continue;
        }
        std::vector<std::size_t>& twins = byHash[pixelHash(part.pixels)];
        const auto same = std::find_if(twins.begin(), twins.end(), [&](std::size_t item) {
            return samePixels(group[owner[item]]->pixels, part.pixels);
        });
        if (same != twins.end()) {
            itemOf[i] = *same;
            continue;
        }
        itemOf[i] = items.size();
        twins.push_back(items.size());
        owner.push_back(i);
        items.push_back({widthOf(part.pixels), heightOf(part.pixels), part.symbol});
    }
    const std::size_t clearItem = items.size();
    if (clearWidth > 0) items.push_back({clearWidth, clearHeight, "the clear area of hit boxes and plates"});
    std::vector<AtlasSize> sizes;
    std::vector<Placement> packed;
    try {
        packed = pack(items, sizes, maxAtlasSide);
    } catch (const BakeError& e) {
        fail(zipPath, 0, e.what());
    }
    const std::size_t first = atlases.size();
    for (const AtlasSize& size : sizes) {
        atlasList.push_back(
            {{"file", fmt::format("atlas{}@{}x.png", atlases.size(), density)}, {"textures", Json::array()}});
        atlases.push_back(makeSurface(size.width, size.height, solid));
    }
    for (std::size_t item = 0; item < owner.size(); ++item) {
        const Part& part = *group[owner[item]];
        const Placement& p = packed[item];
        const Surface& atlas = atlases[first + static_cast<std::size_t>(p.atlas)];
        if (solid) {
            // Dithered alone, so that its extruded edge repeats its own dithered pixels.
            const Surface dithered = crop(part.pixels, {0, 0, widthOf(part.pixels), heightOf(part.pixels)});
            ditherTo565(dithered);
            blitExtruded(atlas, dithered, p.x, p.y, 1);
        } else {
            blitExtruded(atlas, part.pixels, p.x, p.y, 1);
        }
    }
    for (std::size_t i = 0; i < group.size(); ++i) {
        const Part& part = *group[i];
        const Placement& p = packed[part.clear ? clearItem : itemOf[i]];
        atlasList[first + static_cast<std::size_t>(p.atlas)]["textures"].push_back(
            {{"symbol", part.symbol},
             {"rect", Json::array({p.x, p.y, widthOf(part.pixels), heightOf(part.pixels)})},
             {"origin", Json::array({part.origin[0], part.origin[1]})}});
    }
}

}  // namespace

int Movie::frameCount() const {
    int n = 0;
    for (const Layer& l : layers) n = std::max(n, l.frameCount());
    return n;
}

Sources readSources(const LibrarySpec& plan, std::vector<std::string>* rendered) {
    std::vector<std::string> sheets, symbolFiles;
    for (const std::string& folder : plan.sourceFolders) {
        const auto s = filesWithExtension(folder, ".svg");
        const auto y = filesWithExtension(folder, ".yaml");
        sheets.insert(sheets.end(), s.begin(), s.end());
        symbolFiles.insert(symbolFiles.end(), y.begin(), y.end());
    }
    const int jobs = std::max(plan.jobs, 1);
    // Symbol files are read while the sheets render; a fault in a sheet is still the one reported.
    const Rigs rigs(plan.rigFolder);
    auto readingMovies = std::async(std::launch::async, [&] {
        std::vector<std::vector<Movie>> fileMovies(symbolFiles.size());
        parallelFor(symbolFiles.size(), jobs, [&](std::size_t f, std::size_t) {
            fileMovies[f] = readSymbolFile(symbolFiles[f], rigs);
        });
        return fileMovies;
    });
    std::vector<std::vector<Part>> sheetParts = renderSheets(sheets, jobs, plan.cacheFolder, rendered);

    Sources sources;
    const auto addPart = [&](const Part& part) {
        const auto [it, added] = sources.parts.emplace(part.symbol, part);
        if (!added)
            fail(part.where.file, part.where.line,
                 "part \"" + part.symbol + "\" is also drawn in " + it->second.where.file);
    };
    std::vector<Movie> framed;
    for (std::vector<Part>& parts : sheetParts)
        for (Part& part : parts) {
            if (part.frame == std::array<int, 4>{}) {
                addPart(part);
                continue;
            }
            FramedPieces split = splitFramedPart(part);
            for (const Part& piece : split.pieces) addPart(piece);
            framed.push_back(std::move(split.movie));
        }
    std::vector<std::vector<Movie>> fileMovies = readingMovies.get();
    fileMovies.push_back(std::move(framed));
    for (std::vector<Movie>& movies : fileMovies)
        for (Movie& movie : movies) {
            if (sources.parts.count(movie.id))
                fail(movie.where.file, movie.where.line, "movie \"" + movie.id + "\" has the name of a part");
            const std::string id = movie.id;
            const Where where = movie.where;
            const auto [it, fresh] = sources.movies.emplace(id, std::move(movie));
            if (!fresh)
                fail(where.file, where.line, "movie \"" + id + "\" is also made in " + it->second.where.file);
        }
    checkLibrary(sources);
    return sources;
}

void writeArchive(const Sources& sources, double frameRate, const std::string& zipPath, int maxAtlasSide) {
    std::vector<const Part*> parts;
    for (const auto& [name, part] : sources.parts) parts.push_back(&part);
    std::vector<Surface> atlases;
    Json atlasList = Json::array();
    // Each density has atlases of its own; the full density comes first. Parts without any
    // transparency go to opaque atlases, which the game holds at 16 bits a pixel instead of 32.
    std::map<const Part*, bool> opaque;
    for (const Part* part : parts) opaque[part] = !part->clear && isOpaque(part->pixels);
    for (int density : {kPixelsPerPoint, 1})
        for (bool solid : {false, true}) {
            std::vector<const Part*> group;
            for (const Part* part : parts)
                if (part->density == density && opaque[part] == solid) group.push_back(part);
            if (!group.empty()) addAtlases(group, density, solid, zipPath, maxAtlasSide, atlases, atlasList);
        }

    // Atlases are few and large, and encoding is most of a bake that renders little: one thread each.
    std::vector<std::vector<unsigned char>> pngs(atlases.size());
    parallelFor(atlases.size(), static_cast<int>(atlases.size()),
                [&](std::size_t a, std::size_t) { pngs[a] = encodePng(atlases[a]); });
    const Json movies = moviesJson(sources);

    GChecksum* sum = g_checksum_new(G_CHECKSUM_MD5);
    const std::string movieText = movies.dump();
    g_checksum_update(sum, reinterpret_cast<const guchar*>(movieText.data()),
                      static_cast<gssize>(movieText.size()));
    const std::string atlasText = atlasList.dump();
    g_checksum_update(sum, reinterpret_cast<const guchar*>(atlasText.data()),
                      static_cast<gssize>(atlasText.size()));
    for (const auto& png : pngs) g_checksum_update(sum, png.data(), static_cast<gssize>(png.size()));
    const std::string md5 = g_checksum_get_string(sum);
    g_checksum_free(sum);

    Json library;
    library["frameRate"] = frameRate;
    library["md5"] = md5;
    library["textureFormat"] = "png";
    library["movies"] = movies;
    library["textureGroups"] = Json::array({{{"scaleFactor", kPixelsPerPoint}, {"atlases", atlasList}}});

    const fs::path out(zipPath);
    if (out.has_parent_path()) fs::create_directories(out.parent_path());
    ZipWriter zip(zipPath);
    const std::string json = library.dump(1);
    zip.add("library.json", std::vector<unsigned char>(json.begin(), json.end()), true);
    zip.add("version", {'2'}, false);
    for (std::size_t a = 0; a < pngs.size(); ++a)
        zip.add(atlasList[a]["file"].get<std::string>(), std::move(pngs[a]), false);
    zip.close();
}

}  // namespace bw::bake
