// The player record, the flags record and the task record as the save stores them: JSON records
// whose field names are the records' own, per-weapon fields as weapon key plus "_bullet", "_d",
// "_damage" and "_ammo". Reading starts from the defaults and takes each stored field that is sound.
#pragma once

#include "data/data.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <vector>

namespace bw {

nlohmann::json taskToJson(const Task& task);
nlohmann::json heroObjectToJson(const HeroObject& hero);
nlohmann::json tutorialToJson(const Tutorial& tutorial);

// Faults are appended as lines naming the field and what was wrong. A task whose kind, weapon
// ("killgun"), boss or stages are unsound is dropped whole; `path` names it in fault lines.
std::optional<Task> readTask(const nlohmann::json& stored, const std::string& path,
                             std::vector<std::string>& faults);
// `tables` gives the character ids, the price list lengths and the ring cap that bound the fields.
HeroObject readHeroObject(const nlohmann::json& stored, const Data& tables, std::vector<std::string>& faults);
Tutorial readTutorial(const nlohmann::json& stored, std::vector<std::string>& faults);

}  // namespace bw
