/*
 * Builds animation archives in memory and runs them through LibraryLoader against a FakeGpu. The
 * JSON helpers nest from the inside out, keyframes in layers, layers in movies, movies in a
 * description, which archiveOf dumps beside a version and a drawn atlas before makeZip packs them.
 * loadArchive keeps a FrameQueue for the length of one load and drains it, so a test gets the
 * finished result from a single call.
 */
#include "movie/fixture_library.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <cstring>

#include "engine/frame_queue.h"
#include "movie/library_loader.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace bw::test {

Bytes bytesOf(std::string_view text) { return Bytes(text.begin(), text.end()); }

Bytes makePng(int width, int height) {
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(width) * height * 4);
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200;
        rgba[i + 3] = 128;
    }
    Bytes out;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            auto* o = static_cast<Bytes*>(context);
            auto* p = static_cast<std::uint8_t*>(data);
            o->insert(o->end(), p, p + size);
        },
        &out, width, height, 4, rgba.data(), width * 4);
    return out;
}

Bytes makeZip(const Entries& entries) {
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    // zip_close releases the source the archive took over; this extra reference keeps the buffer
    // readable afterwards, until zip_source_free below.
    zip_source_keep(buffer);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    for (const auto& [name, bytes] : entries) {
        // The last argument 0 leaves ownership with `entries`: libzip reads these bytes only in
        // zip_close, so they must live until then.
        zip_source_t* s = zip_source_buffer(zip, bytes.data(), bytes.size(), 0);
        // A later entry replaces an earlier one of the same name, which lets archiveOf's `extra`
        // swap the default atlas or another default entry.
        zip_file_add(zip, name.c_str(), s, ZIP_FL_OVERWRITE);
    }
    zip_close(zip);
    zip_source_open(buffer);
    zip_source_seek(buffer, 0, SEEK_END);
    Bytes out(static_cast<std::size_t>(zip_source_tell(buffer)));
    zip_source_seek(buffer, 0, SEEK_SET);
    zip_source_read(buffer, out.data(), out.size());
    zip_source_close(buffer);
    zip_source_free(buffer);
    zip_error_fini(&error);
    return out;
}

Json kf(int index, int duration, Json extra) {
    Json k = {{"index", index}, {"duration", duration}};
    k.update(extra);
    return k;
}

Json layer(std::string name, Json keyframes) {
    return {{"name", std::move(name)}, {"keyframes", std::move(keyframes)}};
}

Json movie(std::string id, Json layers) { return {{"id", std::move(id)}, {"layers", std::move(layers)}}; }

Json defaultTextures() {
    return Json::array({{{"symbol", "box"}, {"rect", {0, 0, 40, 20}}, {"origin", {10, 10}}},
                        {{"symbol", "dot"}, {"rect", {40, 0, 8, 8}}, {"origin", {0, 0}}}});
}

Json description(Json movies) {
    return {{"frameRate", 10},
            {"md5", "x"},
            {"movies", std::move(movies)},
            {"textureGroups",
             Json::array({{{"scaleFactor", 2},
                           {"atlases",
                            Json::array({{{"file", "atlas0@2x.png"}, {"textures", defaultTextures()}}})}}})}};
}

Bytes archiveOf(const Json& description, const std::string& version, const Entries& extra) {
    Entries entries = {{"version", bytesOf(version)},
                       {"library.json", bytesOf(description.dump())},
                       {"atlas0@2x.png", makePng(64, 64)}};
    for (const auto& e : extra) entries.push_back(e);
    return makeZip(entries);
}

LoadResult loadArchive(BytesPtr archive, FakeGpu& gpu, int contentScale) {
    // Work the loader posts runs in runAll below, while the locals that the callbacks capture by
    // reference are still alive.
    FrameQueue frames;
    LoadResult result;
    bool returned = false;
    LibraryLoader loader(gpu, contentScale, frames.poster());
    loader.load(
        "fixture", std::move(archive),
        [&](std::shared_ptr<AnimationLibrary> library) {
            // `returned` turns true right after load(), so this is true only for a callback that
            // ran inside the call.
            result.completedInCall = !returned;
            result.library = std::move(library);
        },
        [&](const std::string& error) {
            result.completedInCall = !returned;
            result.error = error;
        });
    returned = true;
    result.frames = frames.runAll();
    return result;
}

std::shared_ptr<AnimationLibrary> loadLibrary(const Json& movies, FakeGpu& gpu) {
    LoadResult r = loadArchive(std::make_shared<const Bytes>(archiveOf(description(movies))), gpu);
    // ASSERT_EQ cannot be used in a function that returns a value, so callers may get null here
    // and check it themselves.
    EXPECT_EQ(r.error, "");
    return r.library;
}

}  // namespace bw::test
