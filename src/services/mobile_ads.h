// The game's side of the platform services: interstitials and rewarded videos with their continuations
// and reward results, the EEA consent, the promotion feed and its home ad, analytics, the rating prompt
// and the game-services client. It talks only to the plug-in interfaces; where a plug-in is missing it
// behaves as a player expects without it: an ad continuation runs at once and nothing is shown.
//
// The plug-ins answer on the game's thread between frames; their listeners are removed when this
// object goes, so none of them outlives it.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/app.h"
#include "platform/plugins.h"
#include "services/config_adverts.h"
#include "services/game_services.h"
#include "services/promotion_feed.h"
#include "services/services_hooks.h"

namespace bw {

class MobileAdsAndInapps {
public:
    MobileAdsAndInapps(ServicesHooks hooks, platform::Plugins plugins, platform::Kind kind,
                       ConfigAdverts config);
    ~MobileAdsAndInapps();
    MobileAdsAndInapps(const MobileAdsAndInapps&) = delete;
    MobileAdsAndInapps& operator=(const MobileAdsAndInapps&) = delete;

    // The ads commands of Game::doAds; any other command does nothing.
    void doAds(const std::string& what, const std::string& doAfterAds = "nothing");

    // Ads.
    void showPendingInterstitial(const std::string& doAfter = "nothing");
    void preloadInterstitialAd();
    void preloadRewardedVideoAd();
    void showPendingRewardedVideo();
    bool checkIfRewardedVideoReady();
    void IronSource_onResume();
    void IronSource_onPause();

    // Consent.
    void getConsentStatus();
    void getConsentStatusInMenu();
    void askForConsent();
    void SOLoaded();

    // The promotion feed and its home ad.
    void loadXML();
    bool showHomeAds();
    bool doCloseHomeAds();

    // Analytics and the rating prompt.
    void initTrack();
    void trackScreen(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label = "");
    void showNativeRate();

    // The game-services client; null on iOS.
    PlatformServicesGoogleGames* platformServices() { return platformServices_.get(); }

    // The user is in the EEA or the location is undetermined.
    bool inEea = false;

    // Exposed for the driver's state and the tests.
    int showingOrder = 0;
    std::string toDoAfterAds;
    bool showOnlyIronSource = true;
    bool getReward = false;
    bool rateLaterChecked = false;
    const std::vector<HomeAd>& homeAdsArr() const { return homeAdsArr_; }
    int currentToShow() const { return currentToShow_; }
    bool homeAdLoaded(int index) const;

private:
    void log(const std::string& line) { hooks_.debug("[...] " + line); }
    void guarded(const std::function<void()>& fn);
    void doAfterAds();
    void mute() { hooks_.handleSounds(true); }
    void unmute() { hooks_.handleSounds(false); }
    void reportReward();
    void reportResult(const std::string& result);
    platform::AdRequest adRequest() const;
    platform::Mediation& mediation();
    bool mediationInterstitialReady();
    bool mediationRewardedAvailable();
    bool admobRewardedReady() const;

    void setUpAdmob();
    void setUpMediation();
    void onMediationEvent(const std::string& event, const std::string& text);
    platform::InterstitialEvents interstitialEvents();
    platform::RewardedVideoEvents rewardedEvents();

    void onConsentStatus(const platform::ConsentStatus& status, bool inMenu);
    void onConsentClosed(const platform::ConsentAnswer& answer);
    void onConsentFailed(const std::string& error);
    void afterConsentForm();

    void onFeed(const platform::HttpReply& reply);
    void loadAds();
    void sendNextPicture();
    void onPicture(std::size_t index, const platform::HttpReply& reply);
    void buildHomeAdOverlay(const TexturePtr& picture, const TexturePtr& close);
    void openHomeAdLink();
    void closeHomeAds();

    void prepareRating();
    platform::RateTexts rateTexts() const;
    void onRateAnswer(platform::RateAnswer answer);

    ServicesHooks hooks_;
    platform::Plugins plugins_;
    platform::Kind kind_;
    ConfigAdverts config_;
    std::unique_ptr<platform::AdInterstitial> _interstitial;
    std::unique_ptr<platform::AdRewardedVideo> _rewardedVideoAd;
    // A rewarded video is on screen, so that a failure to show still reports a result.
    bool rewardedOnScreen_ = false;
    bool analyticsStarted_ = false;
    std::unique_ptr<PlatformServicesGoogleGames> platformServices_;

    std::string strXMLPath;
    std::optional<std::vector<FeedSlot>> arrData;
    std::vector<HomeAd> homeAdsArr_;
    std::vector<TexturePtr> homeAdTextures_;     // "homeAds" followed by the index
    std::vector<std::string> pictureAddresses_;  // by the same index
    std::size_t picturesSent_ = 0;
    std::vector<int> pendingRequests_;  // every request sent, so that none answers after this object
    int picturesPending_ = 0;
    int currentToShow_ = -1;
    std::shared_ptr<Container> homeAds_sp;
};

}  // namespace bw
