/*
 * Loads a baked zip into memory entry by entry and walks its library.json with gtest assertions.
 * checkArchive visits the atlases first and collects their symbols, then visits the movies, whose
 * keyframes may refer to those symbols or to other movies, so the order of the two passes matters.
 * Most mismatches are recorded without stopping, so one run can report several.
 */
#include "bake/archive_check.h"

#include <gtest/gtest.h>
#include <zip.h>

#include <regex>

namespace bw::bake::test {

// Maps each entry's name to its unpacked bytes; an archive that won't open fails the test and
// gives an empty map.
std::map<std::string, Bytes> readZip(const std::string& path) {
    std::map<std::string, Bytes> entries;
    int error = 0;
    zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
    if (!archive) {
        ADD_FAILURE() << "cannot open " << path;
        return entries;
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(archive, i, 0, &st);
        zip_file_t* f = zip_fopen_index(archive, i, 0);
        Bytes data(st.size);
        zip_fread(f, data.data(), st.size);
        zip_fclose(f);
        entries[st.name] = std::move(data);
    }
    zip_close(archive);
    return entries;
}

PngSize pngSize(const Bytes& png) {
    static const unsigned char signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    // 24 bytes cover the 8-byte signature, the first chunk's 4-byte length and 4-byte type, and
    // then the width at 16 and the height at 20.
    if (png.size() < 24 || !std::equal(signature, signature + 8, png.begin())) {
        ADD_FAILURE() << "not a PNG";
        return {};
    }
    // PNG integers are big-endian: the bytes 00 00 10 00 give 4096.
    const auto be = [&](std::size_t at) {
        return static_cast<int>((png[at] << 24) | (png[at + 1] << 16) | (png[at + 2] << 8) | png[at + 3]);
    };
    return {be(16), be(20)};
}

nlohmann::json checkArchive(const std::string& zipPath) {
    SCOPED_TRACE(zipPath);
    const auto entries = readZip(zipPath);
    EXPECT_TRUE(entries.count("library.json"));
    EXPECT_TRUE(entries.count("version"));
    // EXPECT doesn't stop the function, and at() below throws on a missing entry, so leave here
    // with a null json.
    if (!entries.count("library.json") || !entries.count("version")) return {};
    const Bytes& version = entries.at("version");
    EXPECT_EQ(std::string(version.begin(), version.end()), "2");
    const Bytes& text = entries.at("library.json");
    const nlohmann::json library = nlohmann::json::parse(text.begin(), text.end());

    for (const char* field : {"frameRate", "md5", "textureFormat", "movies", "textureGroups"})
        EXPECT_TRUE(library.contains(field)) << field;
    EXPECT_TRUE(library["frameRate"].is_number());
    EXPECT_EQ(library["textureFormat"], "png");
    EXPECT_EQ(library["md5"].get<std::string>().size(), 32u);

    // Declared outside the loops, so a symbol must be unique across all atlases and groups, not
    // just within its own.
    std::set<std::string> symbols;
    EXPECT_EQ(library["textureGroups"].size(), 1u);
    for (const auto& group : library["textureGroups"]) {
        EXPECT_EQ(group["scaleFactor"], 2);
        // Atlases of the full density, and of one pixel a point for soft backdrops.
        const std::regex atlasName(R"(atlas[0-9]+@[12]x\.png)");
        for (const auto& atlas : group["atlases"]) {
            const std::string file = atlas["file"];
            EXPECT_TRUE(std::regex_match(file, atlasName)) << file;
            if (!entries.count(file)) {
                ADD_FAILURE() << "no entry " << file;
                continue;
            }
            const PngSize size = pngSize(entries.at(file));
            EXPECT_LE(size.width, 4096);
            EXPECT_LE(size.height, 4096);
            for (const auto& t : atlas["textures"]) {
                const std::string symbol = t["symbol"];
                EXPECT_TRUE(symbols.insert(symbol).second) << symbol << " twice";
                const auto& r = t["rect"];
                // The checks below index four elements, so a rect of another length is skipped
                // once reported.
                if (r.size() != 4) {
                    ADD_FAILURE() << symbol << ": rect is not [x, y, w, h]";
                    continue;
                }
                EXPECT_GE(r[0].get<int>(), 0) << symbol;
                EXPECT_GE(r[1].get<int>(), 0) << symbol;
                EXPECT_GT(r[2].get<int>(), 0) << symbol;
                EXPECT_GT(r[3].get<int>(), 0) << symbol;
                // Right and bottom edges are exclusive: x 4000 with width 96 ends at 4096 and just
                // fits an atlas 4096 wide.
                EXPECT_LE(r[0].get<int>() + r[2].get<int>(), size.width) << symbol;
                EXPECT_LE(r[1].get<int>() + r[3].get<int>(), size.height) << symbol;
                EXPECT_EQ(t["origin"].size(), 2u) << symbol;
            }
        }
    }

    for (const auto& movie : library["movies"]) {
        const std::string id = movie["id"];
        EXPECT_FALSE(movie["layers"].empty()) << id;
        for (const auto& layer : movie["layers"]) {
            EXPECT_TRUE(layer["name"].is_string()) << id;
            EXPECT_FALSE(layer["keyframes"].empty()) << id;
            // Keyframes must follow each other from frame 0 with no gap or overlap: after index 0
            // with duration 10, the next index must be 10.
            int next = 0;
            for (const auto& k : layer["keyframes"]) {
                for (const char* field : {"index", "duration", "loc", "scale", "skew", "pivot", "alpha",
                                          "visible", "ease", "tweened"})
                    EXPECT_TRUE(k.contains(field)) << id << " " << field;
                EXPECT_EQ(k["index"], next) << id;
                // Counts on from the index actually found, so one misplaced keyframe doesn't make
                // every later one fail.
                next = k["index"].get<int>() + k["duration"].get<int>();
                if (k.contains("ref")) {
                    const std::string ref = k["ref"];
                    // The whole library is searched, so a keyframe may refer to a movie listed
                    // later.
                    EXPECT_TRUE(symbols.count(ref) || findMovie(library, ref))
                        << id << " shows missing " << ref;
                }
            }
        }
    }
    return library;
}

// Gives the first match, or null. The pointer leads into `library`, so the caller must keep that
// json alive and unchanged while using it.
const nlohmann::json* findMovie(const nlohmann::json& library, const std::string& id) {
    for (const auto& m : library["movies"])
        if (m["id"] == id) return &m;
    return nullptr;
}

const nlohmann::json* findLayer(const nlohmann::json& movie, const std::string& name) {
    for (const auto& l : movie["layers"])
        if (l["name"] == name) return &l;
    return nullptr;
}

}  // namespace bw::bake::test
