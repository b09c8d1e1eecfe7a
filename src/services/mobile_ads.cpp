#include "services/mobile_ads.h"

namespace bw {

MobileAdsAndInapps::MobileAdsAndInapps(Hooks hooks, platform::Kind kind) : hooks_(std::move(hooks)), kind_(kind) {
    if (kind_ != platform::Kind::Ios) platformServices_ = std::make_unique<PlatformServicesGoogleGames>(hooks_.debug);
}

PlatformServicesGoogleGames& MobileAdsAndInapps::gameServices() {
    if (!platformServices_) throw std::runtime_error("no game-services client on this platform");
    return *platformServices_;
}

void MobileAdsAndInapps::doAds(const std::string& what, const std::string& doAfterAds) {
    if (what == "showHomeAds") showHomeAds();
    else if (what == "showInterstitial") showPendingInterstitial(doAfterAds);
    else if (what == "preloadInterstitial") preloadInterstitialAd();
    else if (what == "preloadRewarded") preloadRewardedVideoAd();
    else if (what == "showPendingRewardedVideo") showPendingRewardedVideo();
    else if (what == "showRate") showNativeRate();
    else if (what == "showConsentForm") askForConsent();
    else if (what == "activate" || what == "deactivate") hooks_.debug("[...] mediation " + what);
}

void MobileAdsAndInapps::askForConsent() {
    hooks_.debug("[...] no consent form here");
    preloadInterstitialAd();
    preloadRewardedVideoAd();
}

void MobileAdsAndInapps::getConsentStatusInMenu() { hooks_.debug("[...] consent status: outside the EEA"); }

void MobileAdsAndInapps::SOLoaded(const Tutorial&) {}

void MobileAdsAndInapps::showPendingInterstitial(const std::string& doAfter) {
    doAfter_ = doAfter;
    hooks_.debug("[...] no interstitial ready");
    runContinuation();
}

void MobileAdsAndInapps::runContinuation() {
    std::string next = doAfter_;
    doAfter_ = "nothing";
    if (next != "nothing") hooks_.continuation(next);
}

void MobileAdsAndInapps::preloadInterstitialAd() { hooks_.debug("[...] preload interstitial"); }

void MobileAdsAndInapps::preloadRewardedVideoAd() { hooks_.debug("[...] preload rewarded video"); }

void MobileAdsAndInapps::showPendingRewardedVideo() {
    hooks_.showError("No rewarded video for now, try again later!");
    hooks_.rewardComplete("closed");
}

bool MobileAdsAndInapps::showHomeAds(bool) { return false; }

void MobileAdsAndInapps::showNativeRate() { hooks_.debug("[...] no rating prompt here"); }

void MobileAdsAndInapps::initTrack() { hooks_.debug("[...] analytics: starting game"); }

void MobileAdsAndInapps::trackScreen(const std::string& name) { hooks_.debug("[...] screen: " + name); }

void MobileAdsAndInapps::trackEvent(const std::string& category, const std::string& action,
                                    const std::string& label) {
    hooks_.debug("[...] event: " + category + " / " + action + " / " + label);
}

}  // namespace bw
