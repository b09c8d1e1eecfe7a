// The game-services client: sign-in, achievements and the two leaderboards. Without a plug-in that
// supports them, every request only writes a debug line.
#pragma once

#include <functional>
#include <string>

namespace bw {

class PlatformServicesGoogleGames {
public:
    explicit PlatformServicesGoogleGames(std::function<void(const std::string&)> debug) : debug_(std::move(debug)) {}

    void signIn();
    void showAchievements();
    void unlockAchievement(const std::string& id);
    void submitScore(const std::string& what, int num);
    void showLeaderboard(const std::string& what);

private:
    std::function<void(const std::string&)> debug_;
};

}  // namespace bw
