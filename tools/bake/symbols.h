// Symbol files and rigs (YAML): movies written out or made from a shared rig. README.md gives the
// format; every fault names the file and line.
#pragma once

#include "bake/model.h"

#include <map>
#include <string>
#include <vector>

namespace bw::bake {

// Rigs by name, read from `folder` (NAME.yaml). A missing folder gives no rigs.
class Rigs {
public:
    explicit Rigs(std::string folder) : folder_(std::move(folder)) {}
    // The rig's file; fails at `from` when there is no such rig.
    std::string fileOf(const std::string& name, const Where& from) const;

private:
    std::string folder_;
};

// Reads one symbol file into movies (in file order).
std::vector<Movie> readSymbolFile(const std::string& file, const Rigs& rigs);

// Checks a whole library: unique names, refs that exist, no movie inside itself, no loop whose two
// labels share a frame. Fails at the first fault.
void checkLibrary(const Sources& sources);

}  // namespace bw::bake
