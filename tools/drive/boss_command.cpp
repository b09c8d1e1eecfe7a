/*
 * Answers `hitboss` by striking the current boss once and reporting the hit points left after it.
 */
#include "boss_command.h"

#include <fmt/format.h>

#include "actors/bosses/boss_actor.h"
#include "data/weapon.h"
#include "run/world.h"
#include "shell/game.h"

namespace bw::drive {

using nlohmann::json;

std::optional<json> bossCommand(const std::vector<std::string>& words) {
    if (words.empty() || words[0] != "hitboss") return std::nullopt;
    if (words.size() < 2) return json{{"ok", false}, {"error", "hitboss needs a weapon"}};
    std::optional<Weapon> weapon = parseWeapon(words[1]);
    if (!weapon) return json{{"ok", false}, {"error", fmt::format("no weapon is called \"{}\"", words[1])}};
    // The world is looked up just while the game window is open, and the fight is confirmed before
    // the boss pointer is used.
    World* w = Game::window == "game" ? World::inst : nullptr;
    if (!w || !w->bossFightOn()) return json{{"ok", false}, {"error", "hitboss needs a boss fight"}};
    w->boss->Hit(*weapon);
    return json{{"ok", true}, {"hp", w->boss->hp}};
}

}  // namespace bw::drive
