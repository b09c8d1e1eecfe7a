/*
 * Checks that a player's progress survives being written to JSON and read back, and that a damaged
 * or partial record costs little more than the damaged fields. Most tests build a record from a
 * known player with buildStoreRecord, alter the JSON in place and pass it to load, which runs
 * loadSavedRecord on fresh defaults. The result is judged by the restored data and settings, by
 * the firstStart and saveDue flags, and by the fault lines. The clock and the device language are
 * arguments, so lapsing tasks and language detection need no real time or device.
 */
#include "data/save_record.h"

#include "data/capped_count.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>

namespace bw {

namespace {
using nlohmann::json;

// A fixed clock in milliseconds, so an age such as kNow - 60'000 (one minute) gives the same
// result on every run.
constexpr std::int64_t kNow = 1'700'000'000'000;

// A player well into the game, with a special task under way.
Data veteran() {
    Data data;
    data.countPlay = 12;
    HeroObject& hero = data.heroObject;
    hero.selectedChar = "player2_mc";
    hero.gold = 4321;
    hero.gem = 77;
    hero.ring = 40;
    // The four numbers are bullet, d, damage and ammo, in that order: FieldNamesAndNesting reads
    // them back as 20, 58, 2 and 3.
    hero.weapon(Weapon::Shootgun) = {20, 58, 2, 3};
    // The top of the sniper's range: 14 must load without a fault, while a stored 15 falls back to
    // 0 in UnsoundValuesFallBackFieldByField.
    hero.weapon(Weapon::Sniper).ammo = 14;
    hero.records = {120, 30, 250000, 44};
    Task task;
    task.id = TaskKind::Special;
    // A special task has to stay within its bounds to be loaded at all. With the values set here
    // replaced by num 4, numrewarded 3 or boss 13, the loader drops the whole task.
    task.num = 2;
    task.numrewarded = 1;
    task.stageRewards = {13, 16, 22};
    task.boss = 14;
    task.gun = Weapon::Bazooka;
    hero.currentTask = task;
    Tutorial& tutorial = data.tutorial;
    tutorial.first = tutorial.mm = tutorial.mini = tutorial.feb2019hero = true;
    tutorial.lastBonusDayTime = kNow - 5000;
    tutorial.bonusChain = 3;
    tutorial.savedpersonalized = {true, true};
    // One minute before kNow, far inside the three days a task may last, so a load at kNow keeps
    // it.
    tutorial.lastTaskDayTime = kNow - 60'000;
    tutorial.wasTask = TaskKind::Special;
    data.allBoss[7].death = true;
    data.allBoss[7].deathQuan = 5;
    data.allBoss[7].card = 2;
    // Boss rows from 11 up start with rewarded true, so false here is a real change that a round
    // trip losing the field would undo.
    data.allBoss[12].rewarded = false;
    data.characters[3].bought = true;
    data.characters[3].kills = 900;
    return data;
}

// Sound is off, against the default. A device set to uk is detected as en, so finding uk after a
// load proves that it came from the record.
PlayerSettings quietUkrainian() { return {false, true, "uk"}; }

struct Loaded {
    Data data;
    PlayerSettings settings;
    LoadOutcome outcome;
};

// Data and settings start from their defaults on each call, so whatever the record fails to supply
// shows up as a default value. Passing std::nullopt means that the store holds no record at all.
Loaded load(const std::optional<json>& record, std::string_view device = "en", std::int64_t now = kNow) {
    Loaded loaded;
    loaded.outcome = loadSavedRecord(record, device, now, loaded.data, loaded.settings);
    return loaded;
}

// A list nested `depth` deep, built without recursion.
json nestedList(int depth) {
    json value = json::array();
    for (int i = 1; i < depth; ++i) {
        json outer = json::array();
        // Moving hands the inner list over in constant time. A copy would walk all the levels
        // built so far, recursively, on each pass. A depth of 3 grows from [] to [[]] to [[[]]].
        outer.push_back(std::move(value));
        value = std::move(outer);
    }
    return value;
}

bool mentions(const LoadOutcome& outcome, std::string_view text) {
    for (const std::string& line : outcome.faults) {
        if (line.find(text) != std::string::npos) return true;
    }
    return false;
}
}  // namespace

// Pins the stored key names themselves. A round trip alone would still pass if a key were renamed
// in both the writer and the reader, yet records already stored under the old name would lose that
// field.
TEST(SaveRecord, FieldNamesAndNesting) {
    json saved = buildStoreRecord(veteran(), quietUkrainian())["savedObject"];
    std::set<std::string> keys;
    for (auto& [key, value] : saved.items()) keys.insert(key);
    EXPECT_EQ(keys, (std::set<std::string>{"sound", "music", "heroObject", "countPlay", "tutorial", "allBoss",
                                           "characters", "language"}));
    const json& hero = saved["heroObject"];
    EXPECT_EQ(hero["shootgun_bullet"], 20);
    EXPECT_EQ(hero["shootgun_d"], 58);
    EXPECT_EQ(hero["shootgun_damage"], 2);
    EXPECT_EQ(hero["shootgun_ammo"], 3);
    EXPECT_EQ(hero["records"]["distance"], 250000);
    EXPECT_EQ(hero["currentTask"]["id"], "special");
    EXPECT_EQ(hero["currentTask"]["reward"], json({13, 16, 22}));
    EXPECT_EQ(hero["currentTask"]["boss"], 14);
    EXPECT_EQ(saved["tutorial"]["savedpersonalized"]["non_personalized"], true);
    EXPECT_EQ(saved["tutorial"]["wasTask"], "special");
    EXPECT_EQ(saved["tutorial"]["lastBonusDayTime"], kNow - 5000);
    ASSERT_EQ(saved["allBoss"].size(), 17u);
    // A boss entry carries no id, so its position in the list is its identity. Character entries
    // do carry one and are matched by it, which is why the two lists are tested differently.
    EXPECT_EQ(saved["allBoss"][7],
              json({{"death", true}, {"rewarded", false}, {"deathQuan", 5}, {"card", 2}}));
    ASSERT_EQ(saved["characters"].size(), 5u);
    EXPECT_EQ(saved["characters"][3], json({{"id", "player2_mc"}, {"kills", 900}, {"bought", true}}));
    EXPECT_EQ(saved["language"], "uk");

    // No current task is written as an explicit null, and no earlier task as the text "no". That
    // text is not a task kind, as parseTaskKind refuses it, so the two cannot be confused.
    json fresh = buildSavedObject(Data(), PlayerSettings())["heroObject"];
    EXPECT_TRUE(fresh["currentTask"].is_null());
    EXPECT_EQ(buildSavedObject(Data(), PlayerSettings())["tutorial"]["wasTask"], "no");
}

TEST(SaveRecord, RoundTripRestoresEverything) {
    Data original = veteran();
    json record = buildStoreRecord(original, quietUkrainian());
    // The device language differs from the stored one on purpose: the stored uk has to win over
    // de.
    Loaded loaded = load(record, "de");
    EXPECT_FALSE(loaded.outcome.firstStart);
    EXPECT_FALSE(loaded.outcome.saveDue);
    // The streamed message is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(loaded.outcome.faults.empty()) << loaded.outcome.faults.front();
    EXPECT_EQ(loaded.data.heroObject, original.heroObject);
    EXPECT_EQ(loaded.data.tutorial, original.tutorial);
    EXPECT_EQ(loaded.settings.language, "uk");
    EXPECT_FALSE(loaded.settings.sound);
    // Writing the loaded state again and comparing whole records also covers what the single
    // checks above leave out, such as the boss and character rows and the music setting.
    EXPECT_EQ(buildStoreRecord(loaded.data, loaded.settings), record);

    // A daily task keeps its whole-number reward and weapon.
    original.heroObject.currentTask =
        Task{TaskKind::Killgun, 75, 10, false, false, 9, {}, true, "simple", Weapon::Machingun};
    // The limits depend on the kind of task: 75 is a fine num for a killgun task, although a
    // special task is already refused at 4.
    Loaded daily = load(buildStoreRecord(original, quietUkrainian()));
    EXPECT_EQ(daily.data.heroObject.currentTask, original.heroObject.currentTask);

    // A code without a text table stays as stored: the game keeps its texts and takes the device font.
    Loaded unknown = load(buildStoreRecord(original, {true, true, "xx"}));
    EXPECT_TRUE(unknown.outcome.faults.empty());
    EXPECT_EQ(unknown.settings.language, "xx");
}

TEST(SaveRecord, FirstStartDetectsTheDeviceLanguage) {
    // Each pair is the device code and the language expected. zh-TW and zh-CN both become cn, but
    // a bare zh falls back to en, as do an empty code and languages that detection does not offer.
    const std::pair<const char*, const char*> cases[] = {
        {"zh-TW", "cn"}, {"zh-CN", "cn"}, {"de", "de"}, {"pt", "pt"}, {"uk", "en"},
        {"ja", "en"},    {"sv", "en"},    {"zh", "en"}, {"", "en"},
    };
    for (auto [device, language] : cases) {
        Loaded loaded = load(std::nullopt, device);
        EXPECT_TRUE(loaded.outcome.firstStart) << device;
        EXPECT_TRUE(loaded.outcome.saveDue) << device;
        EXPECT_EQ(loaded.settings.language, language) << device;
    }
    // A record that exists but has no savedObject counts as a first start too. Apart from the
    // detected language, nothing may differ from the defaults, which the comparison of the whole
    // written objects shows.
    Loaded empty = load(json::object(), "fr");
    EXPECT_TRUE(empty.outcome.firstStart);
    EXPECT_EQ(buildSavedObject(empty.data, empty.settings), buildSavedObject(Data(), {true, true, "fr"}));
}

// A player record without a ring field is repaired on load: the current task, feb2019hero,
// lastTaskDayTime and wasTask are cleared, and a save is asked for. As a written record contains
// the ring, that save keeps the repair from running again. A stored 0 is an ordinary value and
// must not set it off.
TEST(SaveRecord, RingRepairOnlyWhenTheFieldIsMissing) {
    json record = buildStoreRecord(veteran(), quietUkrainian());
    record["savedObject"]["heroObject"]["ring"] = 0;
    Loaded kept = load(record);
    EXPECT_FALSE(kept.outcome.saveDue);
    EXPECT_TRUE(kept.data.heroObject.currentTask);
    EXPECT_TRUE(kept.data.tutorial.feb2019hero);

    record["savedObject"]["heroObject"].erase("ring");
    Loaded repaired = load(record);
    EXPECT_TRUE(repaired.outcome.saveDue);
    EXPECT_FALSE(repaired.outcome.firstStart);
    EXPECT_EQ(repaired.data.heroObject.ring, 0);
    EXPECT_FALSE(repaired.data.heroObject.currentTask);
    EXPECT_FALSE(repaired.data.tutorial.feb2019hero);
    EXPECT_EQ(repaired.data.tutorial.lastTaskDayTime, 0);
    EXPECT_FALSE(repaired.data.tutorial.wasTask);
    // The rest of the record is untouched by the repair.
    EXPECT_EQ(repaired.data.heroObject.gold, 4321);
    EXPECT_TRUE(repaired.data.tutorial.mini);
}

TEST(SaveRecord, TaskLapsesAfterThreeDays) {
    struct Case {
        std::int64_t ageMs;
        bool kept;
    };
    // Three days are 259'200'000 ms, but the limit works in whole seconds: 259'200'999 ms is still
    // 259'200 s and keeps the task, while 259'201'000 ms is 259'201 s and drops it. A negative
    // age, from a clock that was set back, keeps the task as well.
    const Case cases[] = {
        {259'200'000, true}, {259'200'999, true}, {259'201'000, false}, {400'000'000, false}, {-5'000, true}};
    for (const Case& c : cases) {
        Data data = veteran();
        data.tutorial.lastTaskDayTime = kNow - c.ageMs;
        Loaded loaded = load(buildStoreRecord(data, quietUkrainian()));
        EXPECT_EQ(loaded.data.heroObject.currentTask.has_value(), c.kept) << c.ageMs;
        // A lapsed task is simply dropped on load. Unlike the ring repair, it does not ask for a
        // save.
        EXPECT_FALSE(loaded.outcome.saveDue) << c.ageMs;
    }
}

TEST(SaveRecord, ShortAndLongBossListsKeepRowsInPlace) {
    json record = buildStoreRecord(veteran(), quietUkrainian());
    // A reference into the record, so the rows appended further down go onto the list shortened
    // here and not onto the first one.
    json& bosses = record["savedObject"]["allBoss"];
    bosses.erase(bosses.begin() + 3, bosses.end());
    bosses[1]["card"] = 4;
    Loaded shortList = load(record);
    EXPECT_EQ(shortList.data.allBoss[1].card, 4);
    // Rows 3 and up are absent from the record and must equal the default table, including
    // rewarded, which starts true from 11 up.
    for (int id = 3; id < kBossCount; ++id) {
        const BossRow& row = shortList.data.allBoss[id];
        EXPECT_FALSE(row.death);
        EXPECT_EQ(row.deathQuan + row.card, 0);
        EXPECT_EQ(row.rewarded, id >= 11) << id;
    }
    // Three rows are left, so the six added become ids 3 to 8. Row 8 is therefore read from the
    // record and row 9 still comes from the defaults.
    for (int extra = 0; extra < 6; ++extra) bosses.push_back({{"death", true}, {"deathQuan", 9}});
    Loaded longList = load(record);
    EXPECT_EQ(longList.data.allBoss[3].deathQuan, 9);
    EXPECT_EQ(longList.data.allBoss[9].deathQuan, 0);
    EXPECT_EQ(longList.data.allBoss[8].deathQuan, 9);
}

TEST(SaveRecord, CharactersMatchByIdAndUnknownOnesAreSkipped) {
    json record = buildStoreRecord(Data(), PlayerSettings());
    record["savedObject"]["characters"] = json::array({
        {{"id", "player9_mc"}, {"kills", 5}, {"bought", true}},
        {{"id", "player3_mc"}, {"kills", 12}, {"bought", true}},
        {{"kills", 1}},
        7,
    });
    // player3_mc is the second entry here but row 4 of the character table. Matching by position
    // would have given its values to player5_mc, which is row 1 and must stay unbought. player_mc
    // is missing from the list and keeps its default of being bought.
    Loaded loaded = load(record);
    EXPECT_EQ(loaded.data.ReturnCharById("player3_mc")->kills, 12);
    EXPECT_TRUE(loaded.data.ReturnCharById("player3_mc")->bought);
    EXPECT_TRUE(loaded.data.ReturnCharById("player_mc")->bought);
    EXPECT_FALSE(loaded.data.ReturnCharById("player5_mc")->bought);
    // The number in a fault is the position in the stored list, which leads straight to the bad
    // entry even when its id is missing or it is not an object.
    EXPECT_TRUE(mentions(loaded.outcome, "characters[0]: no character \"player9_mc\""));
    EXPECT_TRUE(mentions(loaded.outcome, "characters[2]"));
    EXPECT_TRUE(mentions(loaded.outcome, "characters[3]"));
}

// An absent field is not a fault, only a wrong value is, so a sparse record loads quietly. The
// ring has to be present here, as its absence would start the repair and set saveDue.
TEST(SaveRecord, MissingFieldsComeFromTheDefaults) {
    json record = {{"savedObject",
                    {{"heroObject", {{"gold", 500}, {"ring", 3}, {"records", {{"kills", 8}}}}},
                     {"tutorial", {{"first", true}}}}}};
    Loaded loaded = load(record, "it");
    EXPECT_TRUE(loaded.outcome.faults.empty());
    EXPECT_FALSE(loaded.outcome.saveDue);
    HeroObject expected;
    expected.gold = 500;
    expected.ring = 3;
    expected.records.kills = 8;
    EXPECT_EQ(loaded.data.heroObject, expected);
    EXPECT_TRUE(loaded.data.tutorial.first);
    EXPECT_EQ(loaded.data.countPlay, -1);
    EXPECT_TRUE(loaded.settings.sound);
    // With no stored language the detected one stays.
    EXPECT_EQ(loaded.settings.language, "it");
}

// Each case spoils one value in an otherwise good record, then expects the default in its place,
// at least one fault line and an untouched neighbour.
TEST(SaveRecord, UnsoundValuesFallBackFieldByField) {
    using Check = std::function<bool(const Loaded&)>;
    struct Case {
        // A JSON pointer relative to savedObject, so /allBoss/7/deathQuan reaches into one row of
        // a list.
        const char* pointer;
        json value;
        Check check;
    };
    auto hero = [](const Loaded& l) -> const HeroObject& { return l.data.heroObject; };
    // A bad id, boss, num or numrewarded makes the whole task useless, so the task goes as one. A
    // bad reward is milder: it only leaves the three stage rewards at 0.
    auto noTask = [&](const Loaded& l) { return !hero(l).currentTask; };
    // Some rows hide a rule. Damage stops at 5 and the sniper's ammo at 14, so 6 and 15 are
    // refused. A ring of 101 becomes 0 but keeps the task, because a bad ring is not a missing one
    // and starts no repair. 1e300 falls back to 0 and is not held to the cap, unlike the 1e12 in
    // the next test. A null counts as a wrong value and not as an absent field.
    const Case cases[] = {
        {"/heroObject/gold", "lots", [&](auto& l) { return hero(l).gold == 0; }},
        {"/heroObject/gold", -5, [&](auto& l) { return hero(l).gold == 0; }},
        {"/heroObject/gem", 1.5, [&](auto& l) { return hero(l).gem == 0; }},
        {"/heroObject/gem", 1e300, [&](auto& l) { return hero(l).gem == 0; }},
        {"/heroObject/revolver_damage", 6,
         [&](auto& l) { return hero(l).weapon(Weapon::Revolver).damage == 0; }},
        {"/heroObject/sniper_ammo", 15, [&](auto& l) { return hero(l).weapon(Weapon::Sniper).ammo == 0; }},
        {"/heroObject/shootgun_bullet", nullptr,
         [&](auto& l) { return hero(l).weapon(Weapon::Shootgun).bullet == 15; }},
        {"/heroObject/selectedChar", "player9_mc",
         [&](auto& l) { return hero(l).selectedChar == "player_mc"; }},
        {"/heroObject/selectedChar", 3, [&](auto& l) { return hero(l).selectedChar == "player_mc"; }},
        {"/heroObject/ring", 101, [&](auto& l) { return hero(l).ring == 0 && hero(l).currentTask; }},
        {"/heroObject/records", "best", [&](auto& l) { return hero(l).records == Records(); }},
        {"/heroObject/currentTask", 5, noTask},
        {"/heroObject/currentTask/id", "fishing", noTask},
        {"/heroObject/currentTask/boss", 13, noTask},
        {"/heroObject/currentTask/num", 4, noTask},
        {"/heroObject/currentTask/numrewarded", 3, noTask},
        {"/heroObject/currentTask/reward", 7,
         [&](auto& l) { return hero(l).currentTask->stageRewards == std::array<int, 3>{}; }},
        {"/tutorial/first", "yes", [](auto& l) { return !l.data.tutorial.first; }},
        {"/tutorial/bonusChain", 4, [](auto& l) { return l.data.tutorial.bonusChain == 0; }},
        {"/tutorial/wasTask", "fishing", [](auto& l) { return !l.data.tutorial.wasTask; }},
        {"/tutorial/lastBonusDayTime", -1, [](auto& l) { return l.data.tutorial.lastBonusDayTime == 0; }},
        {"/tutorial/savedpersonalized", true,
         [](auto& l) { return l.data.tutorial.savedpersonalized == SavedPersonalized(); }},
        {"/countPlay", -2, [](auto& l) { return l.data.countPlay == -1; }},
        {"/sound", "off", [](auto& l) { return l.settings.sound; }},
        {"/language", 3, [](auto& l) { return l.settings.language == "en"; }},
        {"/allBoss/7/deathQuan", -1,
         [](auto& l) { return l.data.allBoss[7].deathQuan == 0 && l.data.allBoss[7].card == 2; }},
        {"/allBoss", "all", [](auto& l) { return l.data.allBoss[7].deathQuan == 0; }},
        {"/characters/3/kills", "many",
         [](auto& l) { return l.data.characters[3].kills == 0 && l.data.characters[3].bought; }},
    };
    for (const Case& c : cases) {
        json record = buildStoreRecord(veteran(), PlayerSettings());
        record["savedObject"][json::json_pointer(c.pointer)] = c.value;
        Loaded loaded = load(record);
        EXPECT_TRUE(c.check(loaded)) << c.pointer << " = " << c.value;
        EXPECT_FALSE(loaded.outcome.faults.empty()) << c.pointer;
        // Only the one field is lost.
        EXPECT_EQ(loaded.data.tutorial.lastTaskDayTime == veteran().tutorial.lastTaskDayTime,
                  std::string_view(c.pointer) != "/tutorial/lastTaskDayTime");
    }
    // A killgun task is nothing without its weapon.
    Data daily = veteran();
    daily.heroObject.currentTask = Task{TaskKind::Killgun, 75};
    Loaded noGun = load(buildStoreRecord(daily, PlayerSettings()));
    EXPECT_FALSE(noGun.data.heroObject.currentTask);
    EXPECT_TRUE(mentions(noGun.outcome, "heroObject.currentTask: no weapon"));
}

// A count that is a proper whole number but too large is lowered to kCountCap instead of being
// reset, so the player keeps as much as can be held. A fault is still recorded.
TEST(SaveRecord, CountsPastTheCapAreHeldToIt) {
    json record = buildStoreRecord(veteran(), PlayerSettings());
    json& saved = record["savedObject"];
    saved["heroObject"]["gold"] = INT_MAX;
    // Exactly the cap is allowed and adds no fault.
    saved["heroObject"]["gem"] = kCountCap;
    // Written as a floating-point number, yet whole, so it is accepted as a count and then held to
    // the cap.
    saved["heroObject"]["sniper_d"] = 1e12;
    // 2 to the power of 40 is about 1.1 million million and does not fit an int, so it has to be
    // compared with the cap before it is narrowed.
    saved["heroObject"]["records"]["distance"] = std::int64_t{1} << 40;
    saved["allBoss"][7]["deathQuan"] = kCountCap + 1;
    saved["characters"][3]["kills"] = 3'000'000'000u;
    // Not counts: beyond the cap they are unsound and keep their defaults.
    saved["heroObject"]["currentTask"]["reward"] = {13, INT_MAX, 22};
    saved["tutorial"]["bonusChain"] = INT_MAX;
    Loaded loaded = load(record);
    const HeroObject& hero = loaded.data.heroObject;
    EXPECT_EQ(hero.gold, kCountCap);
    EXPECT_EQ(hero.gem, kCountCap);
    EXPECT_EQ(hero.weapon(Weapon::Sniper).d, kCountCap);
    EXPECT_EQ(hero.records.distance, kCountCap);
    EXPECT_EQ(loaded.data.allBoss[7].deathQuan, kCountCap);
    EXPECT_EQ(loaded.data.characters[3].kills, kCountCap);
    EXPECT_EQ(hero.currentTask->stageRewards, (std::array<int, 3>{}));
    EXPECT_EQ(loaded.data.tutorial.bonusChain, 0);
    // Five values are held to the cap (gold, sniper_d, distance, deathQuan and kills) and two are
    // refused (reward and bonusChain), which makes 7. The gem count, at exactly the cap, adds
    // none.
    EXPECT_EQ(loaded.outcome.faults.size(), 7u);
    EXPECT_TRUE(mentions(loaded.outcome,
                         "heroObject.gold: 2147483647 is past the largest count, held to 1000000000"));
}

TEST(SaveRecord, WholeRecordsOfTheWrongShape) {
    Loaded notRecords = load(json{{"savedObject", {{"heroObject", 3}, {"tutorial", json::array()}}}});
    // savedObject is an object, so the player is not new, even though both parts inside it are
    // unusable.
    EXPECT_FALSE(notRecords.outcome.firstStart);
    EXPECT_EQ(notRecords.data.heroObject, HeroObject());
    EXPECT_EQ(notRecords.data.tutorial, Tutorial());
    // No ring field in a player record that is not one: the repair runs and asks for a save.
    EXPECT_TRUE(notRecords.outcome.saveDue);
    EXPECT_TRUE(mentions(notRecords.outcome, "heroObject: not a record"));

    // Here savedObject itself is not an object. Nothing can be read from it, and the load counts
    // as a first start.
    Loaded notObject = load(json{{"savedObject", "corrupt"}});
    EXPECT_TRUE(notObject.outcome.firstStart);
}

// Puts a list nested 100'000 levels deep into fields of different types. Any step that recursed
// once per level, as writing the value out as JSON text does, could exhaust the stack.
TEST(SaveRecord, DeeplyNestedValuesAreFaultsOfTheirField) {
    for (const char* pointer : {"/heroObject", "/heroObject/gold", "/heroObject/records",
                                "/heroObject/currentTask", "/heroObject/currentTask/gun", "/tutorial",
                                "/tutorial/savedpersonalized", "/allBoss", "/characters/0/id", "/language"}) {
        // Held as the store hands it over, so that the test itself copies nothing deep.
        std::optional<json> record = buildStoreRecord(veteran(), PlayerSettings());
        (*record)["savedObject"][json::json_pointer(pointer)] = nestedList(100'000);
        Loaded loaded = load(record);
        ASSERT_FALSE(loaded.outcome.faults.empty()) << pointer;
        // The whole value would take 200'000 characters, two brackets for each level, so a short
        // line shows that the text was cut while it was being made.
        for (const std::string& line : loaded.outcome.faults) EXPECT_LT(line.size(), 200u) << pointer;
        // A neighbouring field still holds its stored 12, so the load went on past the bad value.
        EXPECT_EQ(loaded.data.countPlay, 12) << pointer;
    }
    // A shallow value is shown as its JSON text, a long one cut short.
    for (const json& gold : {json::parse(R"({"a":[1,{"b":"x"}],"c":[]})"), nestedList(30)}) {
        json record = buildStoreRecord(veteran(), PlayerSettings());
        record["savedObject"]["heroObject"]["gold"] = gold;
        std::string shown = gold.dump();
        if (shown.size() > 40) shown = shown.substr(0, 40) + "...";
        EXPECT_TRUE(mentions(load(record).outcome, "heroObject.gold: " + shown + " is not a whole number"))
            << shown;
    }
}

}  // namespace bw
