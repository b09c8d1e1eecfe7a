// The game's side of the platform services: ads and their continuations, consent, analytics, the
// rating prompt, the promotion feed and game services. Where no plug-in supports a service, it
// behaves as the player would expect without it: an ad continuation runs at once, nothing is shown.
#pragma once

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

#include "data/tutorial.h"
#include "platform/app.h"
#include "services/game_services.h"

namespace bw {

class MobileAdsAndInapps {
public:
    // How the services reach back into the game.
    struct Hooks {
        std::function<void(const std::string&)> debug;
        std::function<void(const std::string&)> continuation;  // "IniFullStat", "ShowStatAfterAds"
        std::function<void(const std::string&)> rewardComplete;
        std::function<void(const std::string&)> showError;
        std::function<void()> writeSO;
    };

    MobileAdsAndInapps(Hooks hooks, platform::Kind kind);

    // The user is in the EEA or the location is undetermined.
    bool inEea = false;

    void doAds(const std::string& what, const std::string& doAfterAds);
    void askForConsent();
    void getConsentStatusInMenu();
    void SOLoaded(const Tutorial& tutorial);
    void showPendingInterstitial(const std::string& doAfter = "nothing");
    void preloadInterstitialAd();
    void preloadRewardedVideoAd();
    void showPendingRewardedVideo();
    bool checkIfRewardedVideoReady() const { return false; }
    bool showHomeAds(bool showBannerAfter = false);
    bool doCloseHomeAds() { return false; }
    void showNativeRate();
    void initTrack();
    void trackScreen(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label);

    // The game-services client; on iOS there is none, and asking for it fails.
    PlatformServicesGoogleGames& gameServices();

private:
    void runContinuation();

    Hooks hooks_;
    platform::Kind kind_;
    std::string doAfter_ = "nothing";
    std::unique_ptr<PlatformServicesGoogleGames> platformServices_;
};

}  // namespace bw
