// The art the actors play: every label they go to and every child they find by name, checked in the
// baked game library for each movie that the character, enemy and boss tables and the actors name.
// A missing one would not fail loudly in a run: a boss would wait for a fire label that never comes,
// an enemy's bars would sit at its feet, a shield would never show.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "bake/archive_check.h"
#include "data/boss_table.h"
#include "data/character_table.h"
#include "data/enemy_table.h"
#include "data/weapon.h"

namespace bw {
namespace {

using nlohmann::json;
using Names = std::vector<std::string>;

const json& game() {
    static const json library = [] {
        const char* dir = std::getenv("BRASSWICK_ASSETS");
        return bake::test::checkArchive((std::filesystem::path(dir ? dir : "") / "gameAssets.zip").string());
    }();
    return library;
}

bool isPicture(const std::string& symbol) {
    for (const auto& group : game()["textureGroups"])
        for (const auto& atlas : group["atlases"])
            for (const auto& t : atlas["textures"])
                if (t["symbol"] == symbol) return true;
    return false;
}

std::set<std::string> labels(const json& movie) {
    std::set<std::string> found;
    for (const auto& layer : movie["layers"])
        for (const auto& k : layer["keyframes"])
            if (k.contains("label")) found.insert(k["label"].get<std::string>());
    return found;
}

int frames(const json& movie) {
    int n = 0;
    for (const auto& layer : movie["layers"])
        for (const auto& k : layer["keyframes"])
            n = std::max(n, k["index"].get<int>() + k["duration"].get<int>());
    return n;
}

// The movie that a child layer shows on its first keyframe, or null.
const json* shown(const json& movie, const std::string& child) {
    const json* layer = bake::test::findLayer(movie, child);
    if (!layer) return nullptr;
    for (const auto& k : (*layer)["keyframes"])
        if (k.contains("ref")) return bake::test::findMovie(game(), k["ref"]);
    return nullptr;
}

// Checks one movie of the library and gives it back (null when it is missing).
const json* expectMovie(const std::string& symbol, const Names& wantedLabels, const Names& children) {
    const json* movie = bake::test::findMovie(game(), symbol);
    if (!movie) {
        ADD_FAILURE() << "no movie " << symbol;
        return nullptr;
    }
    const auto have = labels(*movie);
    for (const auto& l : wantedLabels) EXPECT_TRUE(have.contains(l)) << symbol << " has no label " << l;
    for (const auto& c : children)
        EXPECT_NE(bake::test::findLayer(*movie, c), nullptr) << symbol << " has no child " << c;
    return movie;
}

TEST(ActorArt, EveryHeroHasHisPosesArmBodyAndFace) {
    for (const CharacterRow& c : defaultCharacters()) {
        const std::string id(c.id);
        const json* hero =
            expectMovie(id, {"go", "stay", "horse", "fall", "hit_head", "hit_hand", "hit_leg", "back"},
                        {"Layer 4", "Layer 5", "hit_run"});
        if (!hero) continue;
        const json* arm = shown(*hero, "Layer 4");
        ASSERT_NE(arm, nullptr) << id;
        EXPECT_GE(frames(*arm), int(kWeapons.size())) << id << ": a frame a weapon";
        expectMovie((*arm)["id"], {}, {"gun_items", "shoot_point"});
        const json* body = shown(*hero, "Layer 5");
        ASSERT_NE(body, nullptr) << id;
        expectMovie((*body)["id"], {"start", "end"}, {"head"});
        const json* head = shown(*body, "head");
        ASSERT_NE(head, nullptr) << id;
        expectMovie((*head)["id"], {"go", "go_stop", "attack", "attack_stop"}, {});
    }
}

// The keyframes of a movie that show a picture or movie on frame f.
std::vector<const json*> shownAt(const json& movie, int f) {
    std::vector<const json*> out;
    for (const auto& layer : movie["layers"])
        for (const auto& k : layer["keyframes"]) {
            int from = k["index"].get<int>();
            if (k.contains("ref") && from <= f && f < from + k["duration"].get<int>()) out.push_back(&k);
        }
    return out;
}

bool turned(const json& key) { return std::abs(key["skew"][0].get<double>()) > 1e-6; }

// The code turns the arm to aim and replays "gun_items" from frame 0 at each shot, holding it on its
// last frame between shots: a new arm in some pose would lose the aim, and an arm that rests turned
// would aim off.
TEST(ActorArt, EveryHeroArmIsOneObjectThatKicksAtAShotAndRestsStraight) {
    for (const CharacterRow& c : defaultCharacters()) {
        const std::string id(c.id);
        const json* hero = bake::test::findMovie(game(), id);
        ASSERT_NE(hero, nullptr) << id;
        const json* layer = bake::test::findLayer(*hero, "Layer 4");
        ASSERT_NE(layer, nullptr) << id;
        for (const auto& k : (*layer)["keyframes"])
            EXPECT_EQ(k.value("ref", ""), (*layer)["keyframes"][0]["ref"]) << id;
        const json* arm = shown(*hero, "Layer 4");
        ASSERT_NE(arm, nullptr) << id;
        const json* items = bake::test::findLayer(*arm, "gun_items");
        ASSERT_NE(items, nullptr) << id;
        for (const auto& k : (*items)["keyframes"]) {
            const json* kick = bake::test::findMovie(game(), k.value("ref", ""));
            ASSERT_NE(kick, nullptr) << id << " frame " << k["index"];
            const auto first = shownAt(*kick, 0), last = shownAt(*kick, frames(*kick) - 1);
            EXPECT_TRUE(std::any_of(first.begin(), first.end(), [](const json* s) { return turned(*s); }))
                << (*kick)["id"] << " does not kick";
            EXPECT_FALSE(last.empty()) << (*kick)["id"] << " shows no arm at rest";
            for (const json* s : last) EXPECT_FALSE(turned(*s)) << (*kick)["id"] << " rests turned";
        }
    }
}

// The rocket leaves the bazooka with the shot and the next one is loaded before the cool-down ends:
// the tube is empty on the replay's first frame and loaded on its last, where it rests between shots.
TEST(ActorArt, EveryBazookaFiresItsRocketAndReloads) {
    for (const CharacterRow& c : defaultCharacters()) {
        const std::string id(c.id);
        const json* hero = bake::test::findMovie(game(), id);
        ASSERT_NE(hero, nullptr) << id;
        const json* arm = shown(*hero, "Layer 4");
        ASSERT_NE(arm, nullptr) << id;
        const json* items = bake::test::findLayer(*arm, "gun_items");
        ASSERT_NE(items, nullptr) << id;
        const json* kick = nullptr;
        for (const auto& k : (*items)["keyframes"])
            if (k["index"] == weaponIndex(Weapon::Bazooka))
                kick = bake::test::findMovie(game(), k.value("ref", ""));
        ASSERT_NE(kick, nullptr) << id;
        const json* rocket = bake::test::findLayer(*kick, "rocket");
        ASSERT_NE(rocket, nullptr) << id << ": the bazooka shows no rocket of its own";
        auto loaded = [&](int f) {
            for (const auto& k : (*rocket)["keyframes"]) {
                int from = k["index"].get<int>();
                if (from <= f && f < from + k["duration"].get<int>()) return k.contains("ref");
            }
            return false;
        };
        EXPECT_FALSE(loaded(0)) << id << ": the rocket stays in the tube after the shot";
        EXPECT_TRUE(loaded(frames(*kick) - 1)) << id << ": the bazooka is not reloaded";
    }
}

TEST(ActorArt, EveryEnemyClipHasItsSegmentsBarsMarkerAndBoxes) {
    for (const EnemyRow& row : allEnemyRows())
        for (std::string_view clip : row.clip) {
            SCOPED_TRACE(std::string(row.id));
            const json* movie = expectMovie(std::string(clip),
                                            {"stay", "stay_stop", "run", "run_stop", "attack", "fire1",
                                             "attack_stop", "death", "death_stop"},
                                            {"hp", "hit"});
            // Armour shows only on a clip that has the child: bare on frame 0, three looks after it.
            if (!movie || !row.armor) continue;
            const json* armor = shown(*movie, "armor");
            ASSERT_NE(armor, nullptr) << clip << " of an armoured row has no armour";
            EXPECT_GE(frames(*armor), 4) << clip;
        }
}

TEST(ActorArt, PropsHaveTheirBoxesIconsAndSignParts) {
    for (int n = 1; n <= 7; ++n) expectMovie("barrel" + std::to_string(n) + "_mc", {}, {"hit", "hit_run"});
    if (const json* crate = expectMovie("bonus1_mc", {"stay", "stay_stop"}, {"hit", "icons"})) {
        const json* icons = shown(*crate, "icons");
        ASSERT_NE(icons, nullptr);
        EXPECT_GE(frames(*icons), 9) << "coin, gem, six weapons and health";
    }
    if (const json* stable = expectMovie("stable_mc", {}, {"horse", "manure", "bt", "arrow", "tutorial"})) {
        const json* arrow = shown(*stable, "arrow");
        ASSERT_NE(arrow, nullptr);
        EXPECT_GE(frames(*arrow), 2) << "the sign without and with a horse";
        const json* bt = shown(*stable, "bt");
        ASSERT_NE(bt, nullptr);
        expectMovie((*bt)["id"], {}, {"coin", "gem"});
    }
}

TEST(ActorArt, EveryProjectileHasItsPicture) {
    for (const char* symbol :
         {"bullet_forks",   "bullet_head",   "bullet_falx",    "bullet_woman",   "bullet_feather",
          "bullet_raven",   "bullet_rocket", "bullet_bullet",  "bullet_postman", "bullet_turkey",
          "bullet_bigmama", "fireball_mc",   "bullet_maracas", "bullet1",        "bullet3",
          "bullet4",        "bottle1_1",     "bottle2_1",      "bottle3_1",      "bottle4_1",
          "bottle6_1",      "boom2_mc"})
        expectMovie(symbol, {}, {});
}

TEST(ActorArt, EveryStagedBossHasTheLabelsAndPartsItsFightPlays) {
    const Names attack = {"stay", "stay_stop", "run", "run_stop", "attack", "fire1", "attack_stop", "death"};
    const Names twoAttacks = {"stay",        "stay_stop", "run",   "run_stop",     "attack", "fire1",
                              "attack_stop", "attack2",   "fire2", "attack2_stop", "death"};
    const struct {
        int id;
        Names labels;
        Names children;
    } bosses[] = {
        {0,
         {"stay", "stay_stop", "attack", "fire1", "attack_stop", "attack2", "attack2_stop"},
         {"tooth1", "tooth2", "tooth3", "tooth4", "tooth5", "tooth6", "tooth7"}},
        {1,
         {"stay", "stay_stop", "door", "door_stop", "run", "run_stop", "death", "death_stop", "death2"},
         {"safe"}},
        {2, twoAttacks, {}},
        {3, twoAttacks, {}},
        {4, attack, {}},
        {5, {}, {"z1", "z2", "z3", "z4", "z5", "z6"}},
        {6, attack, {}},
        {7, attack, {}},
        {8, attack, {}},
        {9, attack, {}},
        {10, attack, {}},
        {11, twoAttacks, {}},
        {12, attack, {}},
        {14, attack, {}},
        {16,
         {"stay", "stay_stop", "attack", "fire1", "fire1_stop", "fire1_back", "fire1_back_stop",
          "attack_stop", "death"},
         {}},
    };
    for (const auto& b : bosses) {
        const BossRow& row = defaultBosses()[std::size_t(b.id)];
        SCOPED_TRACE("boss " + std::to_string(b.id));
        Names children = b.children;
        children.push_back("hit_txt");
        // The Twister is only hurt through its bottles and blasts: it has no box to be shot at.
        if (b.id != 10) children.push_back("hit");
        const json* movie = expectMovie(std::string(row.mov), b.labels, children);
        if (!movie || b.id != 5) continue;
        for (int car = 1; car <= 6; ++car) {
            const json* c = shown(*movie, "z" + std::to_string(car));
            ASSERT_NE(c, nullptr) << "car " << car;
            expectMovie((*c)["id"], {"stay", "stay_stop", "run", "run_stop"}, {});
        }
    }
    expectMovie("big_fist_2_mc", {}, {});
    expectMovie("cactus_needle_attack2_mc", {}, {});
    expectMovie("caatus_flower_mc",
                {"step1", "step1_stop", "step2", "step2_stop", "step3", "step3_stop", "death"}, {"hit"});
    for (const char* picture : {"bd_tooth", "bd_tooth_gold", "bk_spark"})
        EXPECT_TRUE(isPicture(picture)) << "no picture " << picture;
}

}  // namespace
}  // namespace bw
