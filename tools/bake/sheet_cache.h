// Rendered sheets kept between bakes: each entry holds every part of one sheet, keyed by a hash of all
// that decides its pixels (the sheet's bytes, the baker's own program and the drawing libraries'
// versions), so that an unchanged sheet is read back instead of rendered again.
#pragma once

#include "bake/model.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace bw::bake {

class SheetCache {
public:
    explicit SheetCache(std::string folder);

    // The key of `sheet` as it is now on disk.
    static std::string keyOf(const std::string& sheet);

    // The parts last stored under `key`, their `where` naming `sheet`; nothing when there is no entry or
    // it is damaged, stale or unreadable: the caller renders the sheet again.
    std::optional<std::vector<Part>> load(const std::string& key, const std::string& sheet) const;
    // Writes the entry whole or not at all; a failure only costs the next bake a render.
    void store(const std::string& key, const std::vector<Part>& parts) const;
    // Deletes every entry whose key is not in `keep`, so that the folder holds one bake's worth.
    void prune(const std::set<std::string>& keep) const;

private:
    std::string pathOf(const std::string& key) const;
    std::string folder_;
};

}  // namespace bw::bake
