/*
 * Turns the game's own names for boards and achievements into configured identifiers and passes
 * the requests on to the game-services plug-in. The constructor registers one set of event
 * handlers, whose outcomes end in the debug log and not with the callers. Each show, submit or
 * unlock request passes checkSignedIn() before it looks up an identifier or reaches the plug-in.
 * Where the plug-in is unsupported the object still exists and its requests return early.
 */
#include "services/game_services.h"

#include <fmt/format.h>

namespace bw {

PlatformServicesGoogleGames::PlatformServicesGoogleGames(platform::GameServices& plugin, GameServicesIds ids,
                                                         std::function<void(const std::string&)> debug)
    : plugin_(plugin), ids_(std::move(ids)), debug_(std::move(debug)) {
    if (!plugin_.isSupported()) {
        log("Game services are not supported on this platform (Android only)");
        // Leaving here registers no handlers. The object stays usable because signIn() and
        // checkSignedIn() test for support again on their own.
        return;
    }
    auto failed = [this](const std::string& type, const std::string& reason) {
        log(fmt::format("ERROR: {}: {}", type, reason));
    };
    plugin_.create(platform::GameServicesEvents{
        .signedIn =
            [this] {
                log(fmt::format("Player signed in! : {}[{}]", plugin_.playerId(), plugin_.playerName()));
            },
        .signInFailed = failed,
        .signedOut = [this] { log("Player signed out!"); },
        .scoreSubmitted =
            [this](long long score, const std::string& board) {
                log(fmt::format("Score {} submitted to leaderboard {}", score, board));
            },
        .scoreFailed = failed,
        .achievementUnlocked =
            [this](const std::string& id) { log(fmt::format("The achievement '{}' was unlocked!", id)); },
        .unlockFailed = failed,
        .viewDismissed = [this] { log("Games View dismissed."); },
    });
    log("Harness Loaded version: " + plugin_.version());
}

PlatformServicesGoogleGames::~PlatformServicesGoogleGames() {
    // The handlers registered by the constructor capture this, so an empty set is handed over
    // before the object goes.
    if (plugin_.isSupported()) plugin_.create({});
}

bool PlatformServicesGoogleGames::checkSignedIn() {
    if (!plugin_.isSupported()) return false;
    if (plugin_.isSignedIn()) return true;
    log("Not signed in!");
    // This only starts the sign-in; its outcome comes through signedIn or signInFailed, and
    // neither of them repeats the caller's request.
    signIn();
    return false;
}

// The pointer leads into ids_, so it is valid as long as this object. An unknown name gives null,
// which callers must test before use.
const std::string* PlatformServicesGoogleGames::leaderboard(const std::string& what) const {
    if (what == "game") return &ids_.LEADERBOARD_ID_game;
    if (what == "minigame") return &ids_.LEADERBOARD_ID_minigame;
    return nullptr;
}

void PlatformServicesGoogleGames::signIn() {
    if (!plugin_.isSupported()) return;
    log("Attempting to sign in...");
    plugin_.signIn();
    log("Waiting for sign in response...");
}

void PlatformServicesGoogleGames::showLeaderboard(const std::string& what) {
    if (!checkSignedIn()) return;
    if (const std::string* id = leaderboard(what)) plugin_.showLeaderboard(*id);
    log("Showing leaderboards...");
}

void PlatformServicesGoogleGames::showAchievements() {
    if (!checkSignedIn()) return;
    plugin_.showAchievements();
    log("Showing achievements...");
}

void PlatformServicesGoogleGames::submitScore(const std::string& what, int num) {
    if (!checkSignedIn()) return;
    if (const std::string* id = leaderboard(what)) plugin_.submitScore(*id, num);
    log(fmt::format("Submitting score of {} to leaderboard id {}", num, what));
}

void PlatformServicesGoogleGames::unlockAchievement(const std::string& id) {
    if (!checkSignedIn()) return;
    // "ach1_id" to "ach11_id"; any other name holds no identifier.
    int k = 0;
    // sscanf counts a match as soon as the number is read, so "ach3", "ach03_id" and "ach3_idx"
    // all give 1 with k = 3. Only the comparison with the rebuilt "ach3_id" turns them away.
    if (std::sscanf(id.c_str(), "ach%d_id", &k) != 1 || k < 1 || k > 11 || id != fmt::format("ach{}_id", k)) {
        log("Unlocking achievement id ");
        return;
    }
    // Names count from 1 and the array from 0: "ach11_id" gives k = 11 and reads ach[10], the last
    // element, which is why k is checked first.
    const std::string& achievement = ids_.ach[std::size_t(k - 1)];
    plugin_.unlockAchievement(achievement);
    log("Unlocking achievement id " + achievement);
}

}  // namespace bw
