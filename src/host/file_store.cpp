#include "host/file_store.h"

#include <fmt/format.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <system_error>
#include <utility>
#include <vector>

namespace bw::host {

namespace fs = std::filesystem;

namespace {
// Far above any real save; a larger file is not read into memory.
constexpr std::size_t kMaxSaveBytes = 4u << 20;
// A save nests five deep (the store record, savedObject, heroObject, its task, the task's rewards).
constexpr int kMaxSaveDepth = 16;

void reportFile(const fs::path& path, std::string_view fault) {
    std::fprintf(stderr, "save %s: %.*s\n", path.c_str(), static_cast<int>(fault.size()), fault.data());
}

std::string errnoText() { return std::strerror(errno); }

// Reads `fd` to its end into `bytes`, at most one byte past kMaxSaveBytes; the fault, or nothing.
std::optional<std::string> readAll(int fd, std::string& bytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return errnoText();
    if (!S_ISREG(info.st_mode)) return "not a regular file";
    char chunk[1 << 16];
    while (bytes.size() <= kMaxSaveBytes) {
        ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errnoText();
        if (n == 0) return std::nullopt;
        bytes.append(chunk, static_cast<std::size_t>(n));
    }
    return std::nullopt;
}

// Whether `value` holds lists or records nested more than `limit` deep; walked without recursion.
bool nestedDeeperThan(const nlohmann::json& value, int limit) {
    std::vector<std::pair<const nlohmann::json*, int>> todo{{&value, 1}};
    while (!todo.empty()) {
        auto [at, depth] = todo.back();
        todo.pop_back();
        if (!at->is_structured()) continue;
        if (depth > limit) return true;
        for (const nlohmann::json& child : *at) todo.emplace_back(&child, depth + 1);
    }
    return false;
}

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
    FileRead save = readFile(savePath());
    if (save.record || save.failed) return std::move(save.record);
    // No save, or one set aside just now, or a write killed between its two renames.
    return std::move(readFile(lastGoodPath()).record);
}

FileStore::FileRead FileStore::readFile(const fs::path& path) {
    // A file that could not be read whole may be a sound save on a bad day (no file handles left,
    // a failing disk): it stays where it is, and nothing is written over it until the next launch.
    auto failed = [&](const std::string& why) {
        reportFile(path, fmt::format("cannot read: {}; left as it is, and this launch saves nothing", why));
        held_ = true;
        return FileRead{std::nullopt, true};
    };
    auto damaged = [&](const std::string& fault) {
        setAside(path, fault);
        return FileRead{};
    };
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? FileRead{} : failed(errnoText());
    std::string bytes;
    std::optional<std::string> fault = readAll(fd, bytes);
    ::close(fd);
    if (fault) return failed(*fault);
    if (bytes.size() > kMaxSaveBytes) {
        return damaged(fmt::format("more than {} bytes is too large for a save", kMaxSaveBytes));
    }

    nlohmann::json record = nlohmann::json::parse(bytes, nullptr, false);
    if (record.is_discarded()) return damaged("not valid JSON");
    if (!record.is_object()) return damaged("not a JSON object");
    if (nestedDeeperThan(record, kMaxSaveDepth)) {
        return damaged(fmt::format("lists or records nested more than {} deep", kMaxSaveDepth));
    }
    auto saved = record.find("savedObject");
    if (saved != record.end() && !saved->is_object()) return damaged("\"savedObject\" is not an object");
    return FileRead{std::move(record), false};
}

void FileStore::report(std::string_view fault) { reportFile(savePath(), fault); }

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
            reportFile(path, fmt::format("{}; cannot set it aside: {}", fault, error.message()));
        } else {
            reportFile(path, fmt::format("{}; set aside as {}", fault, aside.filename().string()));
        }
        return;
    }
}

bool FileStore::write(const nlohmann::json& record) {
    // The reason was given once, when the save could not be read.
    if (held_) return false;
    const fs::path save = savePath();
    std::error_code error;
    fs::create_directories(folder_, error);
    if (error) {
        reportFile(save, fmt::format("cannot create the folder: {}", error.message()));
        return false;
    }
    bool hadSave = fs::exists(save, error);
    std::string_view kept = hadSave || fs::exists(lastGoodPath(), error) ? "; the previous save is kept" : "";
    std::string bytes = record.dump(2, ' ', false, nlohmann::json::error_handler_t::replace) + "\n";
    if (std::optional<std::string> fault = writeSynced(tempPath(), bytes)) {
        reportFile(save, fmt::format("{}{}", *fault, kept));
        fs::remove(tempPath(), error);
        return false;
    }
    // The save being replaced becomes the last good copy; until the second rename lands, a read
    // finds that copy.
    if (hadSave) {
        fs::rename(save, lastGoodPath(), error);
        if (error) {
            reportFile(save, fmt::format("cannot keep the last good copy: {}{}", error.message(), kept));
            fs::remove(tempPath(), error);
            return false;
        }
    }
    fs::rename(tempPath(), save, error);
    if (error) {
        std::string fault = error.message();
        if (hadSave) fs::rename(lastGoodPath(), save, error);
        fs::remove(tempPath(), error);
        reportFile(save, fmt::format("cannot replace the save: {}{}", fault, kept));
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
