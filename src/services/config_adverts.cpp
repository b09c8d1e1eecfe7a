/*
 * Copies the build's constants into a ConfigAdverts and picks one of two values where a setting
 * depends on the device. Ad unit ids are copied for both platforms, while application id,
 * mediation key and tracking id are chosen by kind. The pair in use stays empty here.
 */
#include "services/config_adverts.h"

#include <brasswick/settings.h>

namespace bw {

ConfigAdverts ConfigAdverts::fromSettings(platform::Kind kind) {
    // Every kind other than Ios takes the second value of each choice below.
    bool ios = kind == platform::Kind::Ios;
    ConfigAdverts c;
    c.admob_android_adUnitId_interstitial = settings::kAdmobInterstitialAndroid;
    c.admob_android_adUnitId_rewardedVideo = settings::kAdmobRewardedAndroid;
    c.admob_ios_adUnitId_interstitial = settings::kAdmobInterstitialIos;
    c.admob_ios_adUnitId_rewardedVideo = settings::kAdmobRewardedIos;
    // Each platform's own application: an Android build never announces itself as the iOS app.
    c.admob_appId = ios ? settings::kAdmobAppIdIos : settings::kAdmobAppIdAndroid;
    c.admob_publisher_id = settings::kAdmobPublisherId;
    c.testDeviceId = settings::kAdmobTestDevice;
    c.mediationKey = ios ? settings::kMediationKeyIos : settings::kMediationKeyAndroid;
    c.trackingId = ios ? settings::kTrackingIdIos : settings::kTrackingId;
    c.storeId = settings::kStoreId;
    c.feedHost = settings::kFeedHost;
    c.privacyUrl = settings::kPrivacyUrl;
    c.leaderboardGame = settings::kLeaderboardGame;
    c.leaderboardMinigame = settings::kLeaderboardMinigame;
    c.achievementPrefix = settings::kAchievementPrefix;
    return c;
}

}  // namespace bw
