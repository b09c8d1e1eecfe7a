// brasswick-particles SOURCE.json OUT.sde: checks a particle project with the game's own reader and
// writes it where the game loads it. A faulty project fails the build with its file and fault.
#include <fmt/format.h>

#include <fstream>
#include <iostream>
#include <sstream>

#include "engine/particles.h"

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: brasswick-particles SOURCE.json OUT.sde\n";
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::cerr << fmt::format("{}: cannot be read\n", argv[1]);
        return 1;
    }
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    if (!bw::parseParticleProject(text.str(), error)) {
        std::cerr << fmt::format("{}: {}\n", argv[1], error);
        return 1;
    }
    std::ofstream out(argv[2], std::ios::binary);
    out << text.str();
    if (!out) {
        std::cerr << fmt::format("{}: cannot be written\n", argv[2]);
        return 1;
    }
    return 0;
}
