// The driver's commands that let the run's bot play:
//   autoplay N [KEY [!]VALUE] [revive]  N frames of the bot, or until KEY of `state` has VALUE (with a
//                                       leading "!", until it has any other value); with "revive" the
//                                       bot buys every revive that is offered with gems
//   steady N KEY [revive]               N frames of the bot; fails as soon as KEY of `state` changes
#pragma once

#include <nlohmann/json.hpp>

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace bw {
class Main;
class Random;
}  // namespace bw

namespace bw::drive {

struct BotHooks {
    std::function<void()> step;
    std::function<long()> frame;
};

// The answer to one of the commands above, or nothing when `words` is another command.
std::optional<nlohmann::json> autoplayCommand(Main& main, Random& random, std::vector<std::string> words,
                                              const BotHooks& hooks);

}  // namespace bw::drive
