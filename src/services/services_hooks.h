// What the platform services need of the game above them. Game fills these in when it makes the
// services; they live as long as Game does.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "data/tutorial.h"
#include "engine/container.h"
#include "engine/texture.h"
#include "platform/gpu.h"

namespace bw {

// The stage as the home-ad overlay places itself: points.
struct StageLayout {
    float width = 960;   // Game::GAME_WIDTH
    float height = 640;  // Game::GAME_HEIGHT
    float mX = 0;
    float iphoneX = 0;
};

struct ServicesHooks {
    std::function<void(const std::string&)> debug;
    // One line on standard error: a fault of outside input that the user should hear of.
    std::function<void(const std::string&)> fault;
    // Ad continuations ("IniFullStat", "ShowStatAfterAds").
    std::function<void(const std::string&)> continuation;
    // A reward result, "complete" or "closed".
    std::function<void(const std::string&)> rewardComplete;
    std::function<void(const std::string&)> showError;
    std::function<void()> writeSO;
    // The temporary mute while an ad is on screen.
    std::function<void(bool mute)> handleSounds;
    std::function<void()> switchModes;
    std::function<Tutorial&()> tutorial;
    std::function<std::string(const std::string& key)> text;
    // The game root, which holds overlays above the screens.
    std::function<Container&()> root;
    std::function<StageLayout()> layout;
    std::function<TexturePtr(const std::string& name)> texture;
    // The game's one button idiom.
    std::function<void(const std::shared_ptr<DisplayObject>&, std::function<void()>)> bindButton;
    std::function<void(const std::string& url)> openUrl;
    // Where the feed's pictures go.
    std::function<platform::Gpu&()> gpu;
};

}  // namespace bw
