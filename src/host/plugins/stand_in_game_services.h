// Game services as a stand-in: a local player signs in, and the unlocked achievements and best scores
// are kept in a small file beside the save and shown in plain views.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "host/plugins/stand_in_admob.h"
#include "platform/game_services.h"

namespace bw::host {

class StandInGameServices : public platform::GameServices {
public:
    // `file` holds the achievements and scores; it is read now and written after each change.
    StandInGameServices(bool supported, StandInBehaviour& behaviour, StandInView& view, TimerQueue& timers,
                        DebugSink debug, std::filesystem::path file);

    bool isSupported() const override { return supported_; }
    std::string version() const override { return "stand-in 1.0"; }
    void create(platform::GameServicesEvents events) override { events_ = std::move(events); }
    void signIn() override;
    bool isSignedIn() const override { return signedIn_; }
    std::string playerId() const override { return "local-1"; }
    std::string playerName() const override { return "Local Player"; }
    void showLeaderboard(const std::string& leaderboardId) override;
    void showAchievements() override;
    void submitScore(const std::string& leaderboardId, long long score) override;
    void unlockAchievement(const std::string& achievementId) override;

    const std::set<std::string>& achievements() const { return achievements_; }
    const std::map<std::string, long long>& bests() const { return bests_; }

private:
    void read();
    void write() const;
    void showView(const std::string& name, const std::string& title, const std::string& body);

    bool supported_;
    StandInBehaviour& behaviour_;
    StandInView& view_;
    Later later_;
    DebugSink debug_;
    std::filesystem::path file_;
    platform::GameServicesEvents events_;
    bool signedIn_ = false;
    std::set<std::string> achievements_;
    std::map<std::string, long long> bests_;
    std::shared_ptr<Container> view_card_;
};

}  // namespace bw::host
