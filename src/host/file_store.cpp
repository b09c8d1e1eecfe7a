#include "host/file_store.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

namespace bw::host {

namespace fs = std::filesystem;

namespace {
// Far above any real save; a larger file is not read into memory.
constexpr std::uintmax_t kMaxSaveBytes = 4u << 20;

void report(const fs::path& path, std::string_view fault) {
    std::fprintf(stderr, "save %s: %.*s\n", path.c_str(), static_cast<int>(fault.size()), fault.data());
}

std::string errnoText() { return std::strerror(errno); }

// Writes all of `bytes` to a new file at `path` and syncs it; the fault, or nothing.
std::optional<std::string> writeSynced(const fs::path& path, const std::string& bytes) {
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return fmt::format("cannot create {}: {}", path.filename().string(), errnoText());
    std::optional<std::string> fault;
    const char* at = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0 && !fault) {
        ssize_t n = ::write(fd, at, left);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            fault = fmt::format("cannot write {}: {}", path.filename().string(), errnoText());
        } else {
            at += n;
            left -= static_cast<std::size_t>(n);
        }
    }
    if (!fault && ::fsync(fd) != 0)
        fault = fmt::format("cannot sync {}: {}", path.filename().string(), errnoText());
    if (::close(fd) != 0 && !fault)
        fault = fmt::format("cannot close {}: {}", path.filename().string(), errnoText());
    return fault;
}

// Makes renames in the folder durable.
void syncFolder(const fs::path& folder) {
    int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

std::string timestamp() {
    std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}
}  // namespace

FileStore::FileStore(fs::path folder, std::string name)
    : folder_(std::move(folder)), name_(std::move(name)) {}

std::optional<nlohmann::json> FileStore::read() {
    if (std::optional<nlohmann::json> record = readFile(savePath())) return record;
    // No save, or one set aside just now, or a write killed between its two renames.
    return readFile(lastGoodPath());
}

std::optional<nlohmann::json> FileStore::readFile(const fs::path& path) {
    std::error_code error;
    if (!fs::exists(path, error)) return std::nullopt;
    std::uintmax_t size = fs::file_size(path, error);
    if (error) {
        setAside(path, fmt::format("cannot read: {}", error.message()));
        return std::nullopt;
    }
    if (size > kMaxSaveBytes) {
        setAside(path, fmt::format("{} bytes is too large for a save", size));
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    std::stringstream bytes;
    bytes << in.rdbuf();
    if (!in) {
        setAside(path, "cannot read the file");
        return std::nullopt;
    }
    nlohmann::json record = nlohmann::json::parse(bytes.str(), nullptr, false);
    if (record.is_discarded()) {
        setAside(path, "not valid JSON");
        return std::nullopt;
    }
    if (!record.is_object()) {
        setAside(path, "not a JSON object");
        return std::nullopt;
    }
    auto saved = record.find("savedObject");
    if (saved != record.end() && !saved->is_object()) {
        setAside(path, "\"savedObject\" is not an object");
        return std::nullopt;
    }
    return record;
}

void FileStore::setAside(const fs::path& path, const std::string& fault) {
    std::string stem = path.filename().string();
    stem = stem.substr(0, stem.size() - path.extension().string().size());
    std::string base = fmt::format("{}.bad-{}", stem, timestamp());
    std::error_code error;
    for (int n = 1;; ++n) {
        fs::path aside = folder_ / (n == 1 ? base + ".json" : fmt::format("{}-{}.json", base, n));
        if (fs::exists(aside, error)) continue;
        fs::rename(path, aside, error);
        if (error) {
            report(path, fmt::format("{}; cannot set it aside: {}", fault, error.message()));
        } else {
            report(path, fmt::format("{}; set aside as {}", fault, aside.filename().string()));
        }
        return;
    }
}

bool FileStore::write(const nlohmann::json& record) {
    const fs::path save = savePath();
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        report(save, fmt::format("cannot create the folder: {}", error.message()));
        return false;
    }
    std::string bytes = record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (std::optional<std::string> fault = writeSynced(tempPath(), bytes)) {
        report(save, *fault + "; the previous save is kept");
        fs::remove(tempPath(), error);
        return false;
    }
    // The save being replaced becomes the last good copy; until the second rename lands, a read
    // finds that copy.
    bool hadSave = fs::exists(save, error);
    if (hadSave) {
        fs::rename(save, lastGoodPath(), error);
        if (error) {
            report(save, fmt::format("cannot keep the last good copy: {}; the previous save is kept",
                                     error.message()));
            fs::remove(tempPath(), error);
            return false;
        }
    }
    fs::rename(tempPath(), save, error);
    if (error) {
        std::string fault = error.message();
        if (hadSave) fs::rename(lastGoodPath(), save, error);
        fs::remove(tempPath(), error);
        report(save, fmt::format("cannot replace the save: {}; the previous save is kept", fault));
        return false;
    }
    syncFolder(folder_);
    return true;
}

fs::path defaultSaveFolder() {
    const char* data = std::getenv("XDG_DATA_HOME");
    // A relative XDG_DATA_HOME is to be ignored, as the desktop conventions say.
    if (data && fs::path(data).is_absolute()) return fs::path(data) / "brasswick";
    const char* home = std::getenv("HOME");
    if (home && *home) return fs::path(home) / ".local" / "share" / "brasswick";
    return "brasswick";
}

}  // namespace bw::host
