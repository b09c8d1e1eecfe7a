// Feeds arbitrary bytes to the save reader as the store hands them over: parsed as JSON, then merged
// into a new player's data. Every input must end in a usable record, never a crash.
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <optional>
#include <string_view>

#include "data/data.h"
#include "data/save_record.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(bytes), size);
    // Held as the store hands it over: a bare json would be copied, deeply, into the optional.
    std::optional<nlohmann::json> record = nlohmann::json::parse(text, nullptr, false);
    if (record->is_discarded()) return 0;
    bw::Data data;
    bw::PlayerSettings settings;
    bw::loadSavedRecord(record, "en", 1767225600000, data, settings);
    // What was read must write back out.
    (void)bw::buildStoreRecord(data, settings).dump();
    return 0;
}
