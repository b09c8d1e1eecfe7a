/*
 * Answers the set and visible commands and returns nothing for other words, so the caller can try
 * them elsewhere. A set is a round trip: the live state becomes a save record, one value in its
 * JSON is replaced, and the record goes back through the loader before it is saved.
 */
#include "record_commands.h"

#include <fmt/format.h>

#include <sstream>

#include "data/save_record.h"
#include "shell/game.h"
#include "shell/main.h"
#include "state.h"

namespace bw::drive {

using nlohmann::json;

namespace {

json setField(Main& main, const std::string& path, const std::string& value) {
    Data& data = *Game::_data;
    PlayerSettings settings{Game::SOUND, Game::MUSIC, Game::inst->language};
    json record = buildStoreRecord(data, settings);
    json* at = &record["savedObject"];
    std::istringstream parts(path);
    for (std::string key; std::getline(parts, key, '.');) {
        if (at->is_array()) {
            // An array is never extended: allBoss.7.death needs at least eight elements. A key
            // missing from an object is created instead, and a key that is not a number throws
            // here.
            std::size_t index = std::stoul(key);
            if (index >= at->size())
                return {{"ok", false}, {"error", fmt::format("set: no element {} in {}", key, path)}};
            at = &(*at)[index];
        } else {
            at = &(*at)[key];
        }
    }
    // With exceptions off, text that is not JSON comes back as discarded and is stored as a
    // string: 5000 becomes a number, true a boolean, a bare word a string.
    json parsed = json::parse(value, nullptr, false);
    *at = parsed.is_discarded() ? json(value) : parsed;
    // A fault returns before the settings are taken up and before writeSO, so the refused value is
    // not saved by this command.
    LoadOutcome outcome =
        loadSavedRecord(record, settings.language, main.platform().wall.nowMs(), data, settings);
    if (!outcome.faults.empty())
        return {{"ok", false}, {"error", "set " + path + ": " + outcome.faults.front()}};
    // The settings are taken up as a launch takes them.
    Game::SOUND = settings.sound;
    Game::MUSIC = settings.music;
    Game::inst->language = settings.language;
    Game::inst->loadLang();
    Game::inst->writeSO();
    return {{"ok", true}};
}

}  // namespace

std::optional<json> recordCommand(Main& main, const std::vector<std::string>& w) {
    if (w.empty()) return std::nullopt;
    if (w[0] == "set") {
        if (w.size() < 3) return json{{"ok", false}, {"error", "set needs a path and a value"}};
        return setField(main, w[1], w[2]);
    }
    if (w[0] == "visible") {
        if (w.size() < 3) return json{{"ok", false}, {"error", "visible needs a name and true or false"}};
        const bool shown = findVisible(main.stage(), w[1]) != nullptr;
        // Any word other than "true" asks for hidden.
        const bool want = w[2] == "true";
        // Here "ok" says whether the expectation held, and "value" what was found: a hidden
        // display checked against false gives ok true, value false.
        json answer = {{"ok", shown == want}, {"value", shown}};
        if (shown != want) answer["error"] = fmt::format("{} is {}", w[1], shown ? "shown" : "hidden");
        return answer;
    }
    return std::nullopt;
}

}  // namespace bw::drive
