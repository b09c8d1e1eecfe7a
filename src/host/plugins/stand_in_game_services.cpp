/*
 * Keeps achievements and best scores in memory and mirrors them to a JSON file, while sign-in,
 * score and unlock calls are answered by timers. The constructor reads the file; submitScore and
 * unlockAchievement update the memory, save it when needed and then schedule their event. The
 * leaderboard and achievement views are built from memory and share one card. Scores and
 * achievements do not depend on being signed in.
 */
#include "host/plugins/stand_in_game_services.h"

#include <fmt/format.h>

#include <fstream>
#include <nlohmann/json.hpp>

namespace bw::host {

namespace {
constexpr double kAnswerMs = 300;
}

StandInGameServices::StandInGameServices(bool supported, StandInBehaviour& behaviour, StandInView& view,
                                         TimerQueue& timers, DebugSink debug, std::filesystem::path file)
    : supported_(supported),
      behaviour_(behaviour),
      view_(view),
      later_(timers),
      debug_(std::move(debug)),
      file_(std::move(file)) {
    if (supported_) read();
}

void StandInGameServices::read() {
    std::ifstream in(file_);
    if (!in) return;
    // With exceptions off, bad text gives a discarded value to test instead of a throw.
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
        debug_(fmt::format("{}: not a JSON object; starting with no achievements", file_.string()));
        return;
    }
    // Entries of the wrong type are skipped one by one, so the rest of the file still counts: a
    // score of 12 is kept, 12.5 is dropped.
    if (auto a = j.find("achievements"); a != j.end() && a->is_array())
        for (const auto& id : *a)
            if (id.is_string()) achievements_.insert(id.get<std::string>());
    if (auto b = j.find("leaderboards"); b != j.end() && b->is_object())
        for (const auto& [id, score] : b->items())
            if (score.is_number_integer()) bests_[id] = score.get<long long>();
}

void StandInGameServices::write() const {
    nlohmann::json j{{"achievements", achievements_}, {"leaderboards", bests_}};
    std::error_code ec;
    // An error here needs no check, as opening the file below then fails and is reported.
    std::filesystem::create_directories(file_.parent_path(), ec);
    // Written beside the real file and renamed over it, so the old file stays whole while the new
    // one is being written.
    std::filesystem::path temp = file_;
    temp += ".tmp";
    {
        // The stream's block ends before the rename, so it is flushed and closed by then.
        std::ofstream out(temp, std::ios::trunc);
        out << j.dump(1) << '\n';
        if (!out) {
            debug_(fmt::format("{}: cannot be written", temp.string()));
            return;
        }
    }
    std::filesystem::rename(temp, file_, ec);
    if (ec) debug_(fmt::format("{}: cannot be replaced: {}", file_.string(), ec.message()));
}

void StandInGameServices::signIn() {
    bool refuse = behaviour_.refuseSignIn;
    later_.after(kAnswerMs, [this, refuse] {
        if (refuse) {
            signedIn_ = false;
            if (auto f = events_.signInFailed) f("signInFailed", "the player cancelled the sign-in");
            return;
        }
        // Set before the event, so isSignedIn() already agrees when the listener asks.
        signedIn_ = true;
        if (auto f = events_.signedIn) f();
    });
}

void StandInGameServices::showView(const std::string& name, const std::string& title,
                                   const std::string& body) {
    // A replaced view closes without viewDismissed; that event comes from the Done button.
    if (view_card_) view_.close(view_card_);
    view_card_ = view_.show(name, title, body, {{"standin_done", "Done", [this] {
                                                     view_.close(view_card_);
                                                     view_card_.reset();
                                                     later_.after(20, [this] {
                                                         if (auto f = events_.viewDismissed) f();
                                                     });
                                                 }}});
}

void StandInGameServices::showLeaderboard(const std::string& leaderboardId) {
    auto it = bests_.find(leaderboardId);
    std::string body = it == bests_.end() ? "No score yet." : fmt::format("Your best: {}", it->second);
    showView("standin_leaderboard", "Leaderboard", leaderboardId + "\n" + body);
}

void StandInGameServices::showAchievements() {
    showView("standin_achievements", "Achievements",
             fmt::format("{} of 11 unlocked", std::min<std::size_t>(achievements_.size(), 11)));
}

void StandInGameServices::submitScore(const std::string& leaderboardId, long long score) {
    // With a best of 500, emplace inserts nothing for a 300 and the test below keeps 500; the
    // event still carries the submitted 300.
    auto [it, fresh] = bests_.emplace(leaderboardId, score);
    if (!fresh && score > it->second) it->second = score;
    write();
    later_.after(kAnswerMs, [this, leaderboardId, score] {
        if (auto f = events_.scoreSubmitted) f(score, leaderboardId);
    });
}

void StandInGameServices::unlockAchievement(const std::string& achievementId) {
    // Unlocking the same id again skips the write, but is still answered.
    if (achievements_.insert(achievementId).second) write();
    later_.after(kAnswerMs, [this, achievementId] {
        if (auto f = events_.achievementUnlocked) f(achievementId);
    });
}

}  // namespace bw::host
