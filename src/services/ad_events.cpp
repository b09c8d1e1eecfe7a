// What the ad networks report while an ad is loaded and on screen: the mute while it shows, the
// continuation when an interstitial is over, and the reward result when a rewarded video is.
#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "services/mobile_ads.h"

namespace bw {

namespace {

// The fields of a mediation event's JSON text; a text that is empty or no JSON object leaves them unset.
struct EventFields {
    std::string placementId, placementName, rewardName, errorDescription;
    long long rewardAmount = 0;
    // Text, because the code may arrive as a JSON string or as a number: 42 becomes "42".
    std::string errorCode;
};

EventFields readFields(const std::string& text) {
    EventFields f;
    // With exceptions switched off, malformed text gives a discarded value, which the next line
    // turns into empty fields.
    nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (j.is_discarded() || !j.is_object()) return f;
    // Strings pass unchanged and numbers as their JSON text; a missing key or any other type gives
    // an empty string.
    auto str = [&](const char* key) {
        auto it = j.find(key);
        if (it == j.end()) return std::string();
        return it->is_string() ? it->get<std::string>() : it->is_number() ? it->dump() : std::string();
    };
    f.placementId = str("placement_id");
    f.placementName = str("placement_name");
    f.rewardName = str("placement_reward_name");
    f.errorCode = str("error_code");
    f.errorDescription = str("error_description");
    std::string amount = str("placement_reward_amount");
    // stoll reads the leading whole number, so "3.7" gives 3; text without one, or a value out of
    // range, throws and counts as 0.
    try {
        f.rewardAmount = amount.empty() ? 0 : std::stoll(amount);
    } catch (const std::exception&) {
        f.rewardAmount = 0;
    }
    return f;
}

}  // namespace

// Sorts events by their exact name. Opening mutes, closing unmutes and passes control on, and the
// remaining known names are only logged. An unknown name does nothing, not even a log line.
void MobileAdsAndInapps::onMediationEvent(const std::string& event, const std::string& text) {
    auto line = [this](const std::string& s) { hooks_.debug(s); };
    auto failure = [&] {
        EventFields f = readFields(text);
        line(fmt::format("{}. Error code: {} ; Description: {}", event, f.errorCode, f.errorDescription));
    };
    if (event == "onRewardedVideoAdOpened" || event == "onInterstitialAdOpened") {
        line(event);
        mute();
    } else if (event == "onRewardedVideoAdClosed") {
        line(event);
        unmute();
        // The result rests on getReward, which the rewarded event sets beforehand; closing by
        // itself grants nothing.
        reportReward();
    } else if (event == "onRewardedVideoAvailabilityChanged") {
        line(event + ": " + text);
    } else if (event == "onRewardedVideoAdRewarded") {
        EventFields f = readFields(text);
        line(fmt::format("{}. Placement Id: {} ; Placement name: {} ; Reward name: {} ; Reward amount: {}",
                         event, f.placementId, f.placementName, f.rewardName, f.rewardAmount));
        // Only noted here: the answer goes out when the video closes, after the sound is back.
        // Name and amount serve the log line.
        getReward = true;
    } else if (event == "onRewardedVideoAdShowFailed") {
        failure();
        // A video that never showed must still answer, or the offer waiting on it is stranded.
        if (rewardedOnScreen_) {
            unmute();
            // Cleared before reporting, so the failure cannot pass for an earned reward.
            getReward = false;
            reportReward();
        }
    } else if (event == "onInterstitialAdLoadFailed") {
        // Only logged: a failed load has not muted anything.
        failure();
    } else if (event == "onInterstitialAdClosed") {
        line(event);
        unmute();
        doAfterAds();
    } else if (event == "onInterstitialAdShowFailed") {
        // Whatever was to follow the interstitial must still run, so a failure to show continues
        // just like a close.
        failure();
        unmute();
        doAfterAds();
    } else if (event == "onRewardedVideoAdStarted" || event == "onRewardedVideoAdEnded" ||
               event == "onRewardedVideoAdClicked" || event == "onInterstitialAdReady" ||
               event == "onInterstitialAdShowSucceeded" || event == "onInterstitialAdClicked" ||
               event == "onInterstitialAdRewarded") {
        line(event);
    }
}

// The direct plug-in's counterpart to the mediation events, with the same mute and continuation.
// The handlers capture this, so the object must outlive their use.
platform::InterstitialEvents MobileAdsAndInapps::interstitialEvents() {
    return {
        .loaded = [this] { log("interstitial loaded and ready to display"); },
        .error =
            [this](int code) {
                log(fmt::format("interstitial: error: {}", code));
                // The error does not say whether loading or showing failed, so each one restores
                // the sound and continues.
                unmute();
                doAfterAds();
            },
        .opened =
            [this] {
                log("interstitial_openedHandler");
                mute();
            },
        .closed =
            [this] {
                log("interstitial_closedHandler");
                unmute();
                doAfterAds();
            },
        .leftApplication = [this] { log("interstitial_leftApplicationHandler"); },
    };
}

// Mirrors the rewarded branches of onMediationEvent: reward sets the flag, closed reports it.
// Unlike the interstitial's, an error while no video is on screen is only logged, since no offer
// is waiting for its answer.
platform::RewardedVideoEvents MobileAdsAndInapps::rewardedEvents() {
    return {
        .loaded = [this] { log("rewardedVideo_loaded"); },
        .error =
            [this](int code) {
                log(fmt::format("rewardedVideo_error::{}", code));
                // An error while the video is on screen is a failure to show: it answers "closed".
                if (rewardedOnScreen_) {
                    unmute();
                    getReward = false;
                    reportReward();
                }
            },
        .opened =
            [this] {
                log("rewardedVideo_opened");
                mute();
            },
        .closed =
            [this] {
                log("rewardedVideo_closed");
                unmute();
                reportReward();
            },
        .leftApplication = [this] { log("rewardedVideo_leftApplication"); },
        .videoStarted = [this] { log("rewardedVideo_videoStarted"); },
        .reward =
            [this](int amount, const std::string& type) {
                log(fmt::format("rewardedVideo_reward::{}[{}]", amount, type));
                getReward = true;
            },
    };
}

}  // namespace bw
