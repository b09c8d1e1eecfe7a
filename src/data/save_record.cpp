/*
 * Builds the JSON save from the live data and merges a stored one back into it. loadSavedRecord
 * first settles the language from the device, then looks for the inner `savedObject`, and without
 * one returns early with `data` untouched. Otherwise the hero and the flags are replaced whole,
 * while boss and character rows are overlaid on the tables `data` already holds, so `data` must
 * carry its starting values when the call is made. The ring repair and the lapse of a task come
 * last, since both depend on the hero and the flags.
 */
#include "data/save_record.h"

#include "data/json_fields.h"
#include "data/record_json.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

namespace bw {

namespace {
// Device settings that keep their own code; Ukrainian, Thai and Indonesian are chosen by hand only.
constexpr std::array<std::string_view, 9> kDetected = {"ru", "it", "es", "en", "fr", "nl", "pl", "pt", "de"};

// Rows carry no id and are matched by position, so the order of `allBoss` is part of the save
// format: a row inserted in the middle would shift the progress of those after it.
void restoreBosses(const nlohmann::json& stored, Data& data, std::vector<std::string>& faults) {
    if (!stored.is_array()) {
        faults.push_back(
            fmt::format("allBoss: {} is not a list, kept the starting values", shownValue(stored)));
        return;
    }
    // The shorter length wins. With 12 stored rows and 14 live ones, the last two keep their
    // starting values; surplus stored rows are ignored.
    std::size_t count = std::min(stored.size(), data.allBoss.size());
    for (std::size_t i = 0; i < count; ++i) {
        std::string path = fmt::format("allBoss[{}]", i);
        if (!stored[i].is_object()) {
            faults.push_back(
                fmt::format("{}: {} is not a record, kept the starting values", path, shownValue(stored[i])));
            continue;
        }
        JsonFields fields(stored[i], path, faults);
        BossRow& row = data.allBoss[i];
        fields.boolean("death", row.death);
        fields.boolean("rewarded", row.rewarded);
        fields.count("deathQuan", row.deathQuan);
        fields.count("card", row.card);
    }
}

void restoreCharacters(const nlohmann::json& stored, Data& data, std::vector<std::string>& faults) {
    if (!stored.is_array()) {
        faults.push_back(
            fmt::format("characters: {} is not a list, kept the starting values", shownValue(stored)));
        return;
    }
    // Matching by id leaves the order of stored rows free. If an id occurs twice, both records go
    // to the same row and the later one's sound fields win.
    for (std::size_t i = 0; i < stored.size(); ++i) {
        std::string path = fmt::format("characters[{}]", i);
        // `contains` has to be asked first, because indexing a const JSON object with a missing
        // key is undefined in this library.
        const nlohmann::json* id =
            stored[i].is_object() && stored[i].contains("id") ? &stored[i]["id"] : nullptr;
        CharacterRow* row = id && id->is_string() ? data.ReturnCharById(id->get<std::string>()) : nullptr;
        if (!row) {
            faults.push_back(fmt::format("{}: no character {}, skipped", path, id ? shownValue(*id) : "id"));
            continue;
        }
        JsonFields fields(stored[i], path, faults);
        fields.count("kills", row->kills);
        fields.boolean("bought", row->bought);
    }
}

// Saves from before rings existed: the ring-priced character's news shows again and the task
// history starts over.
void repairRings(Data& data) {
    data.heroObject.ring = 0;
    data.tutorial.feb2019hero = false;
    // With the time at 0 and no task held, taskDue asks for no pause before the next task.
    data.tutorial.lastTaskDayTime = 0;
    data.heroObject.currentTask.reset();
    data.tutorial.wasTask.reset();
}
}  // namespace

std::optional<std::string> detectLanguage(std::string_view deviceLanguage) {
    // Both settings share one code. Matching is exact, so "fr-CA" gives nothing and the caller
    // keeps its language.
    if (deviceLanguage == "zh-CN" || deviceLanguage == "zh-TW") return "cn";
    if (std::find(kDetected.begin(), kDetected.end(), deviceLanguage) != kDetected.end()) {
        return std::string(deviceLanguage);
    }
    return std::nullopt;
}

bool taskExpired(std::int64_t lastTaskDayTime, std::int64_t nowMs) {
    // Negative when the clock went back. Adding 999 before dividing then rounds downwards: -1 ms
    // gives -1 second and -1001 ms gives -2, where plain division would give 0 and -1.
    std::int64_t elapsedMs = nowMs - lastTaskDayTime;
    // Whole seconds, rounded down also for a clock that went back.
    std::int64_t seconds = elapsedMs >= 0 ? elapsedMs / 1000 : -((-elapsedMs + 999) / 1000);
    // The limit of 259200 seconds itself still passes: 259200999 ms counts as 259200 and keeps the
    // task, 259201000 ms lapses it.
    return seconds > kTaskLifetimeSeconds;
}

nlohmann::json buildSavedObject(const Data& data, const PlayerSettings& settings) {
    nlohmann::json bosses = nlohmann::json::array();
    for (const BossRow& row : data.allBoss) {
        bosses.push_back({{"death", row.death},
                          {"rewarded", row.rewarded},
                          {"deathQuan", row.deathQuan},
                          {"card", row.card}});
    }
    nlohmann::json characters = nlohmann::json::array();
    for (const CharacterRow& row : data.characters) {
        characters.push_back({{"id", row.id}, {"kills", row.kills}, {"bought", row.bought}});
    }
    return {
        {"sound", settings.sound},
        {"music", settings.music},
        {"heroObject", heroObjectToJson(data.heroObject)},
        {"countPlay", data.countPlay},
        {"tutorial", tutorialToJson(data.tutorial)},
        {"allBoss", std::move(bosses)},
        {"characters", std::move(characters)},
        {"language", settings.language},
    };
}

nlohmann::json buildStoreRecord(const Data& data, const PlayerSettings& settings) {
    // The outer braces make this an object with one key; a single pair would build a two-element
    // array.
    return {{"savedObject", buildSavedObject(data, settings)}};
}

LoadOutcome loadSavedRecord(const std::optional<nlohmann::json>& storeRecord, std::string_view deviceLanguage,
                            std::int64_t nowMs, Data& data, PlayerSettings& settings) {
    LoadOutcome outcome;
    // Done before the save is looked for, so that a first start gets the device language; a stored
    // `language` read further down replaces it.
    if (std::optional<std::string> detected = detectLanguage(deviceLanguage)) settings.language = *detected;

    const nlohmann::json* saved = nullptr;
    if (storeRecord && storeRecord->is_object()) {
        auto it = storeRecord->find("savedObject");
        // Points into `storeRecord` instead of copying, so it holds only while the caller's record
        // lives.
        if (it != storeRecord->end() && it->is_object()) saved = &*it;
    }
    if (!saved) {
        outcome.firstStart = true;
        outcome.saveDue = true;
        return outcome;
    }

    std::vector<std::string>& faults = outcome.faults;
    JsonFields fields(*saved, "savedObject", faults);
    fields.boolean("sound", settings.sound);
    fields.boolean("music", settings.music);

    const nlohmann::json* hero = fields.find("heroObject");
    // Asked of the stored record itself, since the hero read from it has a ring value either way.
    bool hadRing = hero && hero->is_object() && hero->contains("ring");
    if (hero && !hero->is_object()) faults.push_back("heroObject: not a record, kept a new player's");
    // `none` stands in for an absent record; both arms are references, so nothing stored is copied.
    const nlohmann::json none;
    data.heroObject = readHeroObject(hero ? *hero : none, data, faults);

    fields.count("countPlay", data.countPlay, -1);

    const nlohmann::json* tutorial = fields.find("tutorial");
    if (tutorial && !tutorial->is_object()) faults.push_back("tutorial: not a record, kept a new player's");
    data.tutorial = readTutorial(tutorial ? *tutorial : none, faults);

    if (const nlohmann::json* bosses = fields.find("allBoss")) restoreBosses(*bosses, data, faults);
    if (const nlohmann::json* characters = fields.find("characters"))
        restoreCharacters(*characters, data, faults);

    // A code without a text table is kept too: the game then shows its current texts in the device
    // font (see chooseLanguage).
    fields.text("language", settings.language);

    // Must follow the reading of both records, which would otherwise overwrite the repair. A save
    // without a hero record takes this path too.
    if (!hadRing) {
        repairRings(data);
        outcome.saveDue = true;
    }
    // Dropping a lapsed task alone does not call for a save; the next one carries it.
    if (data.heroObject.currentTask && taskExpired(data.tutorial.lastTaskDayTime, nowMs)) {
        // Clears the task alone: `lastTaskDayTime` and `wasTask` stay for taskDue and rollTask to
        // read.
        data.heroObject.currentTask.reset();
    }
    return outcome;
}

}  // namespace bw
