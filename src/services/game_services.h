// The game-services client: sign-in, the eleven achievements (one a road boss) and the leaderboards
// "game" (kills of one run) and "minigame" (the bar game's score). Every request but signIn needs a
// signed-in player; one made while signed out starts a sign-in and is dropped.
#pragma once

#include <array>
#include <functional>
#include <string>

#include "platform/game_services.h"

namespace bw {

struct GameServicesIds {
    std::string LEADERBOARD_ID_game;
    std::string LEADERBOARD_ID_minigame;
    std::array<std::string, 11> ach;  // ach1_id ... ach11_id
};

class PlatformServicesGoogleGames {
public:
    PlatformServicesGoogleGames(platform::GameServices& plugin, GameServicesIds ids,
                                std::function<void(const std::string&)> debug);
    ~PlatformServicesGoogleGames();
    PlatformServicesGoogleGames(const PlatformServicesGoogleGames&) = delete;
    PlatformServicesGoogleGames& operator=(const PlatformServicesGoogleGames&) = delete;

    void signIn();
    void showLeaderboard(const std::string& what);
    void showAchievements();
    void submitScore(const std::string& what, int num);
    // `id` is an achievement field name, "ach1_id" to "ach11_id".
    void unlockAchievement(const std::string& id);

private:
    bool checkSignedIn();
    const std::string* leaderboard(const std::string& what) const;
    void log(const std::string& line) { debug_("[GPG] " + line); }

    platform::GameServices& plugin_;
    GameServicesIds ids_;
    std::function<void(const std::string&)> debug_;
};

}  // namespace bw
