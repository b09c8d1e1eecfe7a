// The save store on the desktop: one JSON file in a folder, `<name>.json`. A write goes to a
// temporary file that is synced and renamed over the save, and the save it replaces is kept as
// `<name>.last.json`, so a kill at any moment leaves the old or the new save. A save that cannot be
// read is set aside under a name of its own and the last good copy is read instead.
#pragma once

#include "platform/store.h"

#include <filesystem>
#include <optional>
#include <string>

namespace bw::host {

// The store's name: "brasswick_save1" followed by the debug switch, which is off.
inline constexpr const char* kSaveName = "brasswick_save1false";

class FileStore : public platform::Store {
public:
    explicit FileStore(std::filesystem::path folder, std::string name = kSaveName);

    // The record, or nothing for a new player. Faults are reported on stderr, one line each.
    std::optional<nlohmann::json> read() override;
    // False, with one line on stderr, when the record could not be kept; the previous save stays whole.
    bool write(const nlohmann::json& record) override;

    std::filesystem::path savePath() const { return folder_ / (name_ + ".json"); }
    std::filesystem::path lastGoodPath() const { return folder_ / (name_ + ".last.json"); }
    std::filesystem::path tempPath() const { return folder_ / (name_ + ".json.tmp"); }

private:
    // The record in `path`, or nothing; an unreadable file is set aside and reported.
    std::optional<nlohmann::json> readFile(const std::filesystem::path& path);
    void setAside(const std::filesystem::path& path, const std::string& fault);

    std::filesystem::path folder_;
    std::string name_;
};

// `$XDG_DATA_HOME/brasswick` (when absolute), else `~/.local/share/brasswick`, else `brasswick` in the
// working folder.
std::filesystem::path defaultSaveFolder();

}  // namespace bw::host
