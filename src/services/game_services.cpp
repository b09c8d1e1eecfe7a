#include "services/game_services.h"

namespace bw {

void PlatformServicesGoogleGames::signIn() { debug_("[GPG] game services are not supported here"); }

void PlatformServicesGoogleGames::showAchievements() { debug_("[GPG] showAchievements: not supported"); }

void PlatformServicesGoogleGames::unlockAchievement(const std::string& id) {
    debug_("[GPG] unlockAchievement " + id + ": not supported");
}

void PlatformServicesGoogleGames::submitScore(const std::string& what, int num) {
    debug_("[GPG] submitScore " + what + " " + std::to_string(num) + ": not supported");
}

void PlatformServicesGoogleGames::showLeaderboard(const std::string& what) {
    debug_("[GPG] showLeaderboard " + what + ": not supported");
}

}  // namespace bw
