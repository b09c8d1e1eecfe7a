// Writes a small, valid animation library archive: the seed of the library reader's fuzzing.
#include <cstdio>
#include <fstream>

#include "movie/fixture_library.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s FILE\n", argv[0]);
        return 2;
    }
    using namespace bw::test;
    Json layers =
        Json::array({layer("a", Json::array({kf(0, 2, {{"ref", "box"}}), kf(2, 1, {{"ref", "dot"}})}))});
    bw::Bytes zip = archiveOf(description(Json::array({movie("seed_mc", layers)})));
    std::ofstream(argv[1], std::ios::binary)
        .write(reinterpret_cast<const char*>(zip.data()), std::streamsize(zip.size()));
    return 0;
}
