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
    // Where rendered sheets are kept between bakes of this library; empty: every sheet is rendered.
    std::string cacheFolder;
};

// Reads and renders everything below the source folders, sheets in parallel, and checks it whole. A sheet
// kept unchanged in the cache is read back instead of rendered; `rendered`, when given, receives the
// sheets that were rendered.
Sources readSources(const LibrarySpec& plan, std::vector<std::string>* rendered = nullptr);

// Packs the parts into atlases and writes the archive; `maxAtlasSide` is lowered only by tests.
void writeArchive(const Sources& sources, double frameRate, const std::string& zipPath,
                  int maxAtlasSide = 4096);

}  // namespace bw::bake
