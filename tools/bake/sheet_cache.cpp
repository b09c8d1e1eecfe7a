/*
 * Saves the rendered parts of a sheet as one checksummed binary file and reads them back. keyOf
 * names the entry, store packs the parts behind a header, load checks that header and unpacks
 * them, and prune removes the entries no longer wanted. An empty key stands for "cannot be
 * cached": load then finds nothing and store does nothing, so callers need no special case.
 * putPart and getPart must agree on the order and width of each field.
 */
#include "bake/sheet_cache.h"

#include <fmt/core.h>
#include <glib.h>
#include <librsvg/rsvg.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <thread>

namespace bw::bake {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<unsigned char>;

// An entry: the magic, its key, the SHA-256 of the rest, then the parts. Native byte order: the cache
// lives in one build folder and is never shared between machines.
constexpr char kMagic[8] = {'B', 'W', 'P', 'A', 'R', 'T', 'S', '2'};
constexpr std::size_t kHashLength = 64;  // hex digits of a SHA-256
// 8 + 2 * 64 = 136 bytes: the magic at 0, the key at 8, the checksum at 72 and the payload from
// 136.
constexpr std::size_t kHeaderLength = sizeof kMagic + 2 * kHashLength;
constexpr const char* kExtension = ".parts";

// GLib returns the digest as 64 hex digits in memory of its own, which g_free releases.
std::string sha256(const unsigned char* data, std::size_t size) {
    gchar* hex = g_compute_checksum_for_data(G_CHECKSUM_SHA256, data, size);
    std::string text(hex);
    g_free(hex);
    return text;
}

// An empty file gives an empty vector; nothing is returned only when the file cannot be read
// whole.
std::optional<Bytes> readAll(const std::string& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    std::ifstream in(path, std::ios::binary);
    // On an error file_size returns the largest value of its type, so this check has to come
    // before the buffer is sized.
    if (error || !in) return std::nullopt;
    Bytes bytes(size);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size));
    // A file that grew or shrank while read is as unreliable as a damaged one.
    if (in.gcount() != static_cast<std::streamsize>(size) || in.peek() != std::ifstream::traits_type::eof())
        return std::nullopt;
    return bytes;
}

// Copies the value's raw bytes, so T must be trivially copyable. Callers cast to fixed-width types
// to match what Reader::get asks for.
template <typename T>
void put(Bytes& out, const T& value) {
    const auto* p = reinterpret_cast<const unsigned char*>(&value);
    out.insert(out.end(), p, p + sizeof(T));
}

// Reads values off the payload; any read past its end marks it broken.
class Reader {
public:
    // Keeps a reference, so the bytes must outlive the reader, and `at` may not lie past their
    // end, or the subtraction in take would wrap around.
    Reader(const Bytes& bytes, std::size_t at) : bytes_(bytes), at_(at) {}
    template <typename T>
    T get() {
        T value{};
        if (const unsigned char* p = take(sizeof(T))) std::memcpy(&value, p, sizeof(T));
        return value;
    }
    // Once a read fails, the later ones fail too and get returns zeros. A caller can therefore
    // read several fields in a row and test broken() once.
    const unsigned char* take(std::size_t n) {
        if (broken_ || bytes_.size() - at_ < n) {
            broken_ = true;
            return nullptr;
        }
        const unsigned char* p = bytes_.data() + at_;
        at_ += n;
        return p;
    }
    // Bytes left over count as damage just as missing ones do.
    bool whole() const { return !broken_ && at_ == bytes_.size(); }
    bool broken() const { return broken_; }

private:
    const Bytes& bytes_;
    std::size_t at_;
    bool broken_ = false;
};

void putPart(Bytes& out, const Part& part) {
    put(out, static_cast<std::uint32_t>(part.symbol.size()));
    out.insert(out.end(), part.symbol.begin(), part.symbol.end());
    put(out, static_cast<std::int32_t>(part.where.line));
    put(out, static_cast<std::uint8_t>(part.clear));
    put(out, static_cast<std::int32_t>(part.density));
    for (int edge : part.frame) put(out, static_cast<std::int32_t>(edge));
    put(out, part.origin[0]);
    put(out, part.origin[1]);
    cairo_surface_flush(part.pixels.get());
    const int w = widthOf(part.pixels), h = heightOf(part.pixels);
    put(out, static_cast<std::int32_t>(w));
    put(out, static_cast<std::int32_t>(h));
    const unsigned char* data = cairo_image_surface_get_data(part.pixels.get());
    const int stride = cairo_image_surface_get_stride(part.pixels.get());
    // Rows are stored without the surface's padding, w * 4 bytes each, so an entry does not depend
    // on the stride.
    for (int y = 0; y < h; ++y) {
        const unsigned char* row = data + static_cast<std::ptrdiff_t>(y) * stride;
        out.insert(out.end(), row, row + static_cast<std::ptrdiff_t>(w) * 4);
    }
}

// The sheet's path comes from the caller because it is not in the entry: the key covers a sheet's
// contents and not its name, so two identical sheets share one entry.
std::optional<Part> getPart(Reader& in, const std::string& sheet) {
    Part part;
    const auto symbolLength = in.get<std::uint32_t>();
    if (const unsigned char* s = in.take(symbolLength))
        part.symbol.assign(reinterpret_cast<const char*>(s), symbolLength);
    part.where = {sheet, in.get<std::int32_t>()};
    part.clear = in.get<std::uint8_t>() != 0;
    part.density = in.get<std::int32_t>();
    for (int& edge : part.frame) edge = in.get<std::int32_t>();
    // A braced list is evaluated from left to right, so x is read before y; arguments of a
    // function call would have no such order.
    part.origin = {in.get<double>(), in.get<double>()};
    const auto w = in.get<std::int32_t>(), h = in.get<std::int32_t>();
    constexpr std::int32_t kLargestSide = 32767;  // cairo's limit
    // Checked before any arithmetic on the sizes. At the limit, 32767 * 4 * 32767 is 4294705156,
    // which still fits in 32 unsigned bits.
    if (in.broken() || w <= 0 || h <= 0 || w > kLargestSide || h > kLargestSide) return std::nullopt;
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    // The pixels are claimed before the surface is made, so a size larger than the remaining data
    // never leads to an allocation.
    const unsigned char* pixels = in.take(rowBytes * static_cast<std::size_t>(h));
    if (!pixels) return std::nullopt;
    part.pixels = makeSurface(w, h);
    unsigned char* data = cairo_image_surface_get_data(part.pixels.get());
    const int stride = cairo_image_surface_get_stride(part.pixels.get());
    for (int y = 0; y < h; ++y)
        std::memcpy(data + static_cast<std::ptrdiff_t>(y) * stride, pixels + rowBytes * y, rowBytes);
    // Cairo has to be told that its pixels were changed directly.
    cairo_surface_mark_dirty(part.pixels.get());
    return part;
}

// The baker's own program: any change to how it renders makes another program, so its renders are not
// mistaken for those of an older one. Empty when it cannot be read.
const std::string& bakerPrint() {
    // Computed on first use and kept for the life of the process; a static local is initialised
    // once even when several threads arrive together.
    static const std::string print = [] {
        const auto bytes = readAll("/proc/self/exe");
        return bytes ? sha256(bytes->data(), bytes->size()) : std::string();
    }();
    return print;
}

}  // namespace

SheetCache::SheetCache(std::string folder) : folder_(std::move(folder)) {}

// Gives an empty key when the sheet or the running program cannot be read. The versions are those
// of the libraries loaded at run time, so a library upgrade changes the key without a rebuild.
std::string SheetCache::keyOf(const std::string& sheet) {
    const auto bytes = readAll(sheet);
    if (!bytes || bakerPrint().empty()) return {};
    const std::string renderer =
        fmt::format("baker {}; librsvg {}.{}.{}; cairo {}\n", bakerPrint(), rsvg_major_version,
                    rsvg_minor_version, rsvg_micro_version, cairo_version_string());
    Bytes keyed(renderer.begin(), renderer.end());
    keyed.insert(keyed.end(), bytes->begin(), bytes->end());
    return sha256(keyed.data(), keyed.size());
}

std::string SheetCache::pathOf(const std::string& key) const {
    return (fs::path(folder_) / (key + kExtension)).string();
}

std::optional<std::vector<Part>> SheetCache::load(const std::string& key, const std::string& sheet) const {
    if (key.size() != kHashLength) return std::nullopt;
    const auto bytes = readAll(pathOf(key));
    // The length is tested first, so the comparisons stay inside the buffer. The key stored in the
    // file is compared as well, which rejects an entry that was renamed.
    if (!bytes || bytes->size() < kHeaderLength || std::memcmp(bytes->data(), kMagic, sizeof kMagic) != 0 ||
        std::memcmp(bytes->data() + sizeof kMagic, key.data(), kHashLength) != 0)
        return std::nullopt;
    const unsigned char* sum = bytes->data() + sizeof kMagic + kHashLength;
    if (sha256(bytes->data() + kHeaderLength, bytes->size() - kHeaderLength) !=
        std::string(reinterpret_cast<const char*>(sum), kHashLength))
        return std::nullopt;
    Reader in(*bytes, kHeaderLength);
    // If even the count cannot be read it is 0 and the loop is skipped; whole() then refuses the
    // entry.
    const auto count = in.get<std::uint32_t>();
    std::vector<Part> parts;
    for (std::uint32_t i = 0; i < count && !in.broken(); ++i) {
        auto part = getPart(in, sheet);
        if (!part) return std::nullopt;
        parts.push_back(std::move(*part));
    }
    if (!in.whole()) return std::nullopt;
    return parts;
}

void SheetCache::store(const std::string& key, const std::vector<Part>& parts) const {
    if (key.size() != kHashLength) return;
    Bytes payload;
    put(payload, static_cast<std::uint32_t>(parts.size()));
    for (const Part& part : parts) putPart(payload, part);
    const std::string sum = sha256(payload.data(), payload.size());

    const std::string path = pathOf(key);
    // A name of its own per writer, so that a half-written entry is never seen under the entry's name.
    const std::string temp =
        fmt::format("{}.{}.{}.tmp", path, getpid(), std::hash<std::thread::id>{}(std::this_thread::get_id()));
    std::error_code error;
    // A failure here is not tested: the file in the missing folder then fails to open, and
    // `written` stays false.
    fs::create_directories(folder_, error);
    bool written = false;
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        out.write(kMagic, sizeof kMagic);
        out.write(key.data(), static_cast<std::streamsize>(key.size()));
        out.write(sum.data(), static_cast<std::streamsize>(sum.size()));
        out.write(reinterpret_cast<const char*>(payload.data()),
                  static_cast<std::streamsize>(payload.size()));
        // Closing flushes the last bytes, so an error such as a full disk shows up before the
        // result is taken.
        out.close();
        written = !out.fail();
    }
    if (written) {
        // The temporary file lies in the same folder, so the rename replaces an existing entry in
        // one step.
        fs::rename(temp, path, error);
        if (!error) return;
    }
    // Reached when the write or the rename failed. The bake goes on with a warning, as the parts
    // are still in memory.
    fs::remove(temp, error);
    std::fprintf(stderr, "brasswick-bake: warning: cannot keep the rendered sheet in %s\n", folder_.c_str());
}

void SheetCache::prune(const std::set<std::string>& keep) const {
    std::error_code error;
    // Paths are gathered first and deleted afterwards, because changing a folder while iterating
    // over it leaves unspecified what the iterator sees. A folder that cannot be opened yields no
    // entries.
    std::vector<fs::path> stale;
    for (const auto& entry : fs::directory_iterator(folder_, error)) {
        const fs::path& p = entry.path();
        // The stem of an entry's name is its key. Temporary files end in ".tmp", so they are
        // passed over.
        if (p.extension() == kExtension && !keep.count(p.stem().string())) stale.push_back(p);
    }
    for (const fs::path& p : stale) fs::remove(p, error);
}

}  // namespace bw::bake
