// The ad settings: identifiers of the ad units, the publisher and the test device, fixed by the build.
#pragma once

#include <string>

#include "platform/app.h"

namespace bw {

struct ConfigAdverts {
    std::string admob_android_adUnitId_interstitial;
    std::string admob_android_adUnitId_rewardedVideo;
    std::string admob_ios_adUnitId_interstitial;
    std::string admob_ios_adUnitId_rewardedVideo;
    // The pair in use, chosen by the ads plug-in's implementation.
    std::string admob_adUnitId_interstitial;
    std::string admob_adUnitId_rewardedVideoAd;
    std::string admob_appId;
    std::string admob_publisher_id;
    std::string testDeviceId;
    std::string mediationKey;
    std::string trackingId;
    std::string storeId;
    std::string feedHost;
    std::string privacyUrl;
    std::string leaderboardGame;
    std::string leaderboardMinigame;
    std::string achievementPrefix;

    // The build's settings for a device of that kind.
    static ConfigAdverts fromSettings(platform::Kind kind);
};

}  // namespace bw
