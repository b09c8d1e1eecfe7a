// The save record `savedObject`: the player's switches and language, the player and flags records
// whole, `countPlay`, and the progress columns of the boss rows (by index) and of the characters (by
// id). The store holds it as {"savedObject": {...}}. Times are wall-clock milliseconds.
#pragma once

#include "data/data.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bw {

// The settings the save keeps beside the data: sound effects, music and the text language.
struct PlayerSettings {
    bool sound = true;
    bool music = true;
    std::string language = "en";
};

// A task older than this (whole seconds since it was given) is dropped when the save is read.
inline constexpr std::int64_t kTaskLifetimeSeconds = std::int64_t{3} * 86400;

// The language code for a device language setting ("de", "zh-TW", ...), or nothing when the game
// has no table for it and keeps its language.
std::optional<std::string> detectLanguage(std::string_view deviceLanguage);

nlohmann::json buildSavedObject(const Data& data, const PlayerSettings& settings);
// The whole store record: {"savedObject": buildSavedObject(...)}.
nlohmann::json buildStoreRecord(const Data& data, const PlayerSettings& settings);

struct LoadOutcome {
    // No saved record was found: the live data keeps a new player's values.
    bool firstStart = false;
    // The caller writes the save now (first start, or the record was repaired).
    bool saveDue = false;
    // One line per stored field that was not used, naming the field and the fault.
    std::vector<std::string> faults;
};

// Merges what the store holds (nothing on a first start) into the live data and settings, once at
// start-up. The caller then selects the text table for `settings.language`, writes the save when
// `saveDue` says so, and tells the platform services that the save has been read.
LoadOutcome loadSavedRecord(const std::optional<nlohmann::json>& storeRecord, std::string_view deviceLanguage,
                            std::int64_t nowMs, Data& data, PlayerSettings& settings);

// Whether a task given at `lastTaskDayTime` has lapsed at `nowMs`.
bool taskExpired(std::int64_t lastTaskDayTime, std::int64_t nowMs);

}  // namespace bw
