// The game-services plug-in: a signed-in player, achievements and leaderboards, by the identifiers of
// the service's console. Every event arrives later, on the game's thread.
#pragma once

#include <functional>
#include <string>

namespace bw::platform {

struct GameServicesEvents {
    std::function<void()> signedIn;
    // A failure: the kind of event and the service's reason.
    std::function<void(const std::string& type, const std::string& reason)> signInFailed;
    std::function<void()> signedOut;
    std::function<void(long long score, const std::string& leaderboardId)> scoreSubmitted;
    std::function<void(const std::string& type, const std::string& reason)> scoreFailed;
    std::function<void(const std::string& achievementId)> achievementUnlocked;
    std::function<void(const std::string& type, const std::string& reason)> unlockFailed;
    std::function<void()> viewDismissed;  // the achievements or a leaderboard view
};

class GameServices {
public:
    virtual ~GameServices() = default;
    virtual bool isSupported() const = 0;
    virtual std::string version() const = 0;
    // Makes the client; the events end when the listeners are replaced by empty ones.
    virtual void create(GameServicesEvents events) = 0;
    virtual void signIn() = 0;
    virtual bool isSignedIn() const = 0;
    virtual std::string playerId() const = 0;
    virtual std::string playerName() const = 0;
    virtual void showLeaderboard(const std::string& leaderboardId) = 0;
    virtual void showAchievements() = 0;
    virtual void submitScore(const std::string& leaderboardId, long long score) = 0;
    virtual void unlockAchievement(const std::string& achievementId) = 0;
};

}  // namespace bw::platform
