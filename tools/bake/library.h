// One animation library: its sources read and rendered, and the archive the game reads
// ("library.json", "version" and the "@2x" PNG atlases).
#pragma once

#include "bake/model.h"

#include <string>
#include <vector>

namespace bw::bake {

struct LibrarySpec {
    std::vector<std::string> sourceFolders;  // every .svg is a sheet, every .yaml a symbol file
    std::string rigFolder;
    double frameRate = 30;
    int jobs = 4;
};

// Reads and renders everything below the source folders, sheets in parallel, and checks it whole.
Sources readSources(const LibrarySpec& plan);

// Packs the parts into atlases and writes the archive; `maxAtlasSide` is lowered only by tests.
void writeArchive(const Sources& sources, double frameRate, const std::string& zipPath,
                  int maxAtlasSide = 4096);

}  // namespace bw::bake
