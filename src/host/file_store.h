// The save store on the desktop: one JSON file in a folder, `<name>.json`. A write goes to a
// temporary file that is synced and renamed over the save, and the save it replaces is kept as
// `<name>.last.json`, so a kill at any moment leaves the old or the new save. A save that was read
// whole and found damaged is set aside under a name of its own and the last good copy is read
// instead; one that could not be read at all is left alone, and nothing is written until the next
// launch.
#pragma once

#include "platform/store.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace bw::host {

// The store's name: "brasswick_save1" followed by the debug switch, which is off.
inline constexpr const char* kSaveName = "brasswick_save1false";

class FileStore : public platform::Store {
public:
    explicit FileStore(std::filesystem::path folder, std::string name = kSaveName);

    // The record, or nothing for a new player. Faults are reported on stderr, one line each.
    std::optional<nlohmann::json> read() override;
    // False, with one line on stderr, when the record could not be kept; the previous save stays whole.
    // Always false, silently, after a read that failed.
    bool write(const nlohmann::json& record) override;
    void report(std::string_view fault) override;

    std::filesystem::path savePath() const { return folder_ / (name_ + ".json"); }
    std::filesystem::path lastGoodPath() const { return folder_ / (name_ + ".last.json"); }
    std::filesystem::path tempPath() const { return folder_ / (name_ + ".json.tmp"); }

private:
    struct FileRead {
        std::optional<nlohmann::json> record;
        // The file is there but could not be read.
        bool failed = false;
    };
    // The record in `path`, or nothing; a damaged file is set aside, and each fault is reported.
    FileRead readFile(const std::filesystem::path& path);
    void setAside(const std::filesystem::path& path, const std::string& fault);

    std::filesystem::path folder_;
    std::string name_;
    // A save could not be read this launch: nothing may be written over it.
    bool held_ = false;
};

// `$XDG_DATA_HOME/brasswick` (when absolute), else `~/.local/share/brasswick`, else `brasswick` in the
// working folder.
std::filesystem::path defaultSaveFolder();

}  // namespace bw::host
