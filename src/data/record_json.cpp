/*
 * Turns the task, player and flags records into JSON and back. Each writer and its reader must
 * agree on field names and shapes, so a field added to one needs its partner in the other. A
 * reader starts from a record with default values and reads the stored fields through JsonFields,
 * which shares the caller's fault list, so one bad field costs that field and not the whole
 * record. Tasks are stricter: readTask returns nothing when the parts that decide what is played
 * do not hold together. The hero reader calls it for the nested task, passing a path that places
 * its fault lines.
 */
#include "data/record_json.h"

#include "data/json_fields.h"

#include <fmt/format.h>

#include <algorithm>

namespace bw {

namespace {
// Stands in the stored `wasTask` for an empty optional. It equals no text in the kind table, so it
// cannot be mistaken for a kind.
constexpr std::string_view kNoTask = "no";

// Per-weapon fields lie flat in the hero record, and writer and reader both build their names
// here. A changed suffix would leave the values in existing saves unread.
std::string weaponField(Weapon weapon, std::string_view suffix) {
    return fmt::format("{}{}", weaponKey(weapon), suffix);
}

// Takes the full 64-bit number so that the match happens before any narrowing: 4294967307 would
// become 11 as a 32-bit int and pass for a listed boss.
bool isSpecialBoss(std::int64_t id) {
    return std::find(kSpecialTaskBosses.begin(), kSpecialTaskBosses.end(), id) != kSpecialTaskBosses.end();
}

// The special task's stage rewards: a list of three whole numbers.
void readStageRewards(const JsonFields& fields, Task& task) {
    // A record without the field keeps zero rewards and adds no fault line.
    const nlohmann::json* value = fields.find("reward");
    if (!value) return;
    // The type and size are settled before the loop, whose `sound` test then keeps a non-array
    // from being indexed and stops at the first bad entry.
    bool sound = value->is_array() && value->size() == task.stageRewards.size();
    // Collected apart from the task so that a half-good list leaves no trace: for [10, -1, 16] the
    // 10 lands here, the -1 ends the loop, and the task keeps 0, 0, 0.
    std::array<int, kSpecialStages> rewards{};
    for (std::size_t i = 0; sound && i < rewards.size(); ++i) {
        std::optional<std::int64_t> gems = wholeNumber((*value)[i]);
        sound = gems && *gems >= 0 && *gems <= kCountCap;
        if (sound) rewards[i] = static_cast<int>(*gems);
    }
    if (sound) {
        task.stageRewards = rewards;
    } else {
        fields.fault("reward",
                     fmt::format("{} is not a list of three rewards, kept 0, 0, 0", shownValue(*value)));
    }
}
}  // namespace

nlohmann::json taskToJson(const Task& task) {
    bool special = task.id == TaskKind::Special;
    nlohmann::json json = {
        {"id", taskKindText(task.id)}, {"num", task.num},           {"progress", task.progress},
        {"completed", task.completed}, {"rewarded", task.rewarded}, {"ingame", task.ingame},
        {"taskType", task.taskType},
    };
    // One field name, two shapes: a list for a special task, a single number otherwise. Both arms
    // are wrapped because the conditional needs a common type.
    json["reward"] = special ? nlohmann::json(task.stageRewards) : nlohmann::json(task.reward);
    // Written for whatever kind has a gun, not just "killgun": rollTask can turn a weapon task
    // special and leave the gun in place.
    if (task.gun) json["gun"] = weaponKey(*task.gun);
    if (special) {
        json["boss"] = task.boss;
        json["numrewarded"] = task.numrewarded;
    }
    return json;
}

std::optional<Task> readTask(const nlohmann::json& stored, const std::string& path,
                             std::vector<std::string>& faults) {
    // heroObjectToJson stores null when no task is held, so null is a normal answer and adds no
    // fault.
    if (stored.is_null()) return std::nullopt;
    // `why` may view a temporary string. Its text is copied into the fault line before the call
    // ends, so nothing keeps the view.
    auto drop = [&](std::string_view why) {
        faults.push_back(fmt::format("{}: {}, task dropped", path, why));
        return std::nullopt;
    };
    if (!stored.is_object()) return drop(fmt::format("{} is not a task record", shownValue(stored)));
    JsonFields fields(stored, path, faults);

    const nlohmann::json* id = fields.find("id");
    std::optional<TaskKind> kind =
        id && id->is_string() ? parseTaskKind(id->get<std::string>()) : std::nullopt;
    if (!kind) return drop(fmt::format("unknown task kind {}", id ? shownValue(*id) : "(none)"));

    Task task;
    task.id = *kind;
    // The kind supplies the value first, so a record without `ingame` still gets a fitting one; a
    // sound stored flag then replaces it.
    task.ingame = countsInRuns(*kind);
    fields.count("progress", task.progress, -kCountCap);
    fields.boolean("completed", task.completed);
    fields.boolean("rewarded", task.rewarded);
    fields.boolean("ingame", task.ingame);
    fields.text("taskType", task.taskType);

    if (const nlohmann::json* gun = fields.find("gun")) {
        // A "killgun" task cannot be counted without its weapon, so an unreadable gun ends it. For
        // another kind the gun is an extra, and the task survives without it.
        task.gun = gun->is_string() ? parseWeapon(gun->get<std::string>()) : std::nullopt;
        if (!task.gun) {
            if (*kind == TaskKind::Killgun) return drop(fmt::format("unknown weapon {}", shownValue(*gun)));
            fields.fault("gun", fmt::format("unknown weapon {}, left out", shownValue(*gun)));
        }
    } else if (*kind == TaskKind::Killgun) {
        return drop("no weapon for a \"killgun\" task");
    }

    // Daily kinds finish here: their `num` is a target and their `reward` one number, while a
    // special task's `num` is a stage count tied to `numrewarded`.
    if (*kind != TaskKind::Special) {
        fields.integer("num", task.num);
        fields.integer("reward", task.reward, 0);
        return task;
    }

    // A special task's boss and stages pick the run to play and the rewards to pay; a task with
    // any of them unsound cannot be played on, so it goes.
    const nlohmann::json* boss = fields.find("boss");
    std::optional<std::int64_t> bossId = boss ? wholeNumber(*boss) : std::nullopt;
    if (!bossId || !isSpecialBoss(*bossId)) {
        return drop(fmt::format("{} is not a special-task boss", boss ? shownValue(*boss) : "(none)"));
    }
    task.boss = static_cast<int>(*bossId);
    const nlohmann::json* num = fields.find("num");
    const nlohmann::json* paid = fields.find("numrewarded");
    // A missing count reads as 0, whereas a value that is present but not a whole number leaves
    // the optional empty and drops the task.
    std::optional<std::int64_t> won = num ? wholeNumber(*num) : std::optional<std::int64_t>(0);
    std::optional<std::int64_t> rewarded = paid ? wholeNumber(*paid) : std::optional<std::int64_t>(0);
    // Keeps 0 <= paid <= won <= 3. Won 2 with paid 1 passes, with one stage still to be paid; won
    // 1 with paid 2 is refused. The tests for empty come first because the comparisons dereference
    // both.
    if (!won || !rewarded || *won < 0 || *won > kSpecialStages || *rewarded < 0 || *rewarded > *won) {
        return drop(fmt::format("stages won {} and paid {} do not fit", num ? shownValue(*num) : "(none)",
                                paid ? shownValue(*paid) : "(none)"));
    }
    task.num = static_cast<int>(*won);
    task.numrewarded = static_cast<int>(*rewarded);
    // Unlike the checks above, a fault in the rewards does not drop the task: it is returned with
    // zeros.
    readStageRewards(fields, task);
    return task;
}

nlohmann::json heroObjectToJson(const HeroObject& hero) {
    nlohmann::json json = {
        {"selectedChar", hero.selectedChar},
        {"gold", hero.gold},
        {"gem", hero.gem},
        {"records",
         {{"kills", hero.records.kills},
          {"headshots", hero.records.headshots},
          {"distance", hero.records.distance},
          {"minigame", hero.records.minigame}}},
        {"ring", hero.ring},
        {"currentTask", hero.currentTask ? taskToJson(*hero.currentTask) : nlohmann::json()},
    };
    for (Weapon weapon : kWeapons) {
        const WeaponStock& stock = hero.weapon(weapon);
        json[weaponField(weapon, "_bullet")] = stock.bullet;
        json[weaponField(weapon, "_d")] = stock.d;
        json[weaponField(weapon, "_damage")] = stock.damage;
        json[weaponField(weapon, "_ammo")] = stock.ammo;
    }
    return json;
}

HeroObject readHeroObject(const nlohmann::json& stored, const Data& tables,
                          std::vector<std::string>& faults) {
    HeroObject hero;
    JsonFields fields(stored, "heroObject", faults);

    // Read into a copy so that an id without a character row cannot reach the hero. An absent
    // field leaves the default id here, which is looked up in the same way.
    std::string selected = hero.selectedChar;
    fields.text("selectedChar", selected);
    if (tables.ReturnCharById(selected)) {
        hero.selectedChar = selected;
    } else {
        fields.fault("selectedChar",
                     fmt::format("unknown character \"{}\", kept \"{}\"", selected, hero.selectedChar));
    }
    fields.count("gold", hero.gold);
    fields.count("gem", hero.gem);
    for (Weapon weapon : kWeapons) {
        WeaponStock& stock = hero.weapon(weapon);
        fields.count(weaponField(weapon, "_bullet"), stock.bullet);
        fields.count(weaponField(weapon, "_d"), stock.d);
        fields.integer(weaponField(weapon, "_damage"), stock.damage, 0, kMaxDamageLevel);
        // The upper bound is the length of this weapon's own ammunition list, so it moves with the
        // price table.
        fields.integer(weaponField(weapon, "_ammo"), stock.ammo, 0,
                       static_cast<int>(tables.allPrice.ammo(weapon).size()));
    }
    if (const nlohmann::json* records = fields.find("records")) {
        if (!records->is_object()) fields.fault("records", "not a record, kept the starting values");
        JsonFields best(*records, fields.pathOf("records"), faults);
        best.count("kills", hero.records.kills, -kCountCap);
        best.count("headshots", hero.records.headshots, -kCountCap);
        best.count("distance", hero.records.distance, -kCountCap);
        best.count("minigame", hero.records.minigame, -kCountCap);
    }
    fields.integer("ring", hero.ring, 0, tables.ringCap());
    if (const nlohmann::json* task = fields.find("currentTask")) {
        // A dropped task leaves the optional empty, and the rest of the hero loads without it.
        hero.currentTask = readTask(*task, fields.pathOf("currentTask"), faults);
    }
    return hero;
}

nlohmann::json tutorialToJson(const Tutorial& tutorial) {
    return {
        {"first", tutorial.first},
        {"firstHand", tutorial.firstHand},
        {"mm", tutorial.mm},
        {"shop", tutorial.shop},
        {"mini", tutorial.mini},
        {"mmachiv", tutorial.mmachiv},
        {"ingameHorse", tutorial.ingameHorse},
        {"firstHandShowed", tutorial.firstHandShowed},
        {"secondHand", tutorial.secondHand},
        {"secondHandShowed", tutorial.secondHandShowed},
        {"rate", tutorial.rate},
        {"lastBonusDayTime", tutorial.lastBonusDayTime},
        {"bonusChain", tutorial.bonusChain},
        {"savedpersonalized",
         {{"savedpersonalizedornot", tutorial.savedpersonalized.savedpersonalizedornot},
          {"non_personalized", tutorial.savedpersonalized.non_personalized}}},
        {"feb2019hero", tutorial.feb2019hero},
        {"lastTaskDayTime", tutorial.lastTaskDayTime},
        {"wasTask", tutorial.wasTask ? taskKindText(*tutorial.wasTask) : kNoTask},
    };
}

Tutorial readTutorial(const nlohmann::json& stored, std::vector<std::string>& faults) {
    Tutorial tutorial;
    JsonFields fields(stored, "tutorial", faults);
    fields.boolean("first", tutorial.first);
    fields.boolean("firstHand", tutorial.firstHand);
    fields.boolean("mm", tutorial.mm);
    fields.boolean("shop", tutorial.shop);
    fields.boolean("mini", tutorial.mini);
    fields.boolean("mmachiv", tutorial.mmachiv);
    fields.boolean("ingameHorse", tutorial.ingameHorse);
    fields.boolean("firstHandShowed", tutorial.firstHandShowed);
    fields.boolean("secondHand", tutorial.secondHand);
    fields.boolean("secondHandShowed", tutorial.secondHandShowed);
    fields.boolean("rate", tutorial.rate);
    fields.time("lastBonusDayTime", tutorial.lastBonusDayTime);
    // Steps count from zero, so the highest value is one below kBonusChainSteps.
    fields.integer("bonusChain", tutorial.bonusChain, 0, kBonusChainSteps - 1);
    if (const nlohmann::json* consent = fields.find("savedpersonalized")) {
        if (!consent->is_object()) fields.fault("savedpersonalized", "not a record, kept unanswered");
        JsonFields answer(*consent, fields.pathOf("savedpersonalized"), faults);
        answer.boolean("savedpersonalizedornot", tutorial.savedpersonalized.savedpersonalizedornot);
        answer.boolean("non_personalized", tutorial.savedpersonalized.non_personalized);
    }
    fields.boolean("feb2019hero", tutorial.feb2019hero);
    fields.time("lastTaskDayTime", tutorial.lastTaskDayTime);
    // Starting from the "no" text makes an absent field and a stored "no" end alike, with no task
    // kind and no fault.
    std::string was(kNoTask);
    fields.text("wasTask", was);
    if (was != kNoTask) {
        // An unknown text parses to an empty optional, the same state as "no"; the fault line is
        // what tells the two apart.
        tutorial.wasTask = parseTaskKind(was);
        if (!tutorial.wasTask)
            fields.fault("wasTask", fmt::format("unknown task kind \"{}\", kept \"no\"", was));
    }
    return tutorial;
}

}  // namespace bw
