/*
 * Answers the `autoplay` and `steady` commands by letting a bot play frame by frame.
 * autoplayCommand parses the words and hands over to one of two loops, which alternate bot.frame
 * with the step hook and read values through stateAt. One loop ends early when its goal is met,
 * the other when its value changes.
 */
#include "autoplay_command.h"

#include <fmt/format.h>

#include "run_commands.h"
#include "shell/game.h"
#include "state.h"

namespace bw::drive {

using nlohmann::json;

namespace {

// Parsing without exceptions: "5" becomes a number and "true" a boolean, while a bare word such as
// shop is no JSON and is kept as a string.
json valueOf(const std::string& text) {
    json v = json::parse(text, nullptr, false);
    return v.is_discarded() ? json(text) : v;
}

// What `autoplay` waits for: KEY equal to VALUE, or with "!VALUE" different from it.
struct Goal {
    std::string key;
    json value;
    bool differ = false;
    // The second comparison flips the result when `differ` is set: for "!3", having 4 gives false
    // != true, which is met.
    bool met(const json& have) const { return (have == value) != differ; }
};

json autoplay(Main& main, Random& random, AutoPlayer& bot, long frames, const std::optional<Goal>& goal,
              const BotHooks& hooks) {
    // Tested before the first frame, so a goal that already holds costs no frames.
    auto met = [&] { return goal && goal->met(stateAt(main, hooks.frame(), goal->key)); };
    for (long n = frames; n > 0 && !met(); --n) {
        bot.frame(random);
        hooks.step();
    }
    if (goal && !met())
        return {{"ok", false},
                {"error", fmt::format("{} never became {}{}", goal->key, goal->differ ? "other than " : "",
                                      goal->value.dump())}};
    return {{"ok", true}, {"frame", hooks.frame()}, {"window", Game::window}};
}

json steady(Main& main, Random& random, AutoPlayer& bot, long frames, const std::string& key,
            const BotHooks& hooks) {
    // Taken before the bot moves, so a change in the very first frame counts.
    json start = stateAt(main, hooks.frame(), key);
    for (long n = frames; n > 0; --n) {
        bot.frame(random);
        hooks.step();
        if (json now = stateAt(main, hooks.frame(), key); now != start)
            return {{"ok", false},
                    {"error", fmt::format("{} went from {} to {}", key, start.dump(), now.dump())}};
    }
    return {{"ok", true}, {"frame", hooks.frame()}, {"value", start}};
}

}  // namespace

std::optional<json> autoplayCommand(Main& main, Random& random, std::vector<std::string> w,
                                    const BotHooks& hooks) {
    if (w.empty() || (w[0] != "autoplay" && w[0] != "steady")) return std::nullopt;
    AutoPlayer bot(main);
    // Taken off before the words are counted, so "steady 100 revive" is still told that it lacks a
    // key.
    if (w.size() > 2 && w.back() == "revive") {
        bot.revive = true;
        w.pop_back();
    }
    if (w.size() < 2 || (w[0] == "steady" && w.size() < 3))
        return json{{"ok", false},
                    {"error", w[0] + " needs a number of frames" + (w[0] == "steady" ? " and a key" : "")}};
    // Throws when the word is no number; a count of 0 or less plays no frames.
    long frames = std::stol(w[1]);
    if (w[0] == "steady") return steady(main, random, bot, frames, w[2], hooks);
    std::optional<Goal> goal;
    if (w.size() > 3) {
        bool differ = w[3][0] == '!';
        goal = Goal{w[2], valueOf(differ ? w[3].substr(1) : w[3]), differ};
    }
    return autoplay(main, random, bot, frames, goal, hooks);
}

}  // namespace bw::drive
