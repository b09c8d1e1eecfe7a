// Construction, the ads commands, interstitials, rewarded videos and their continuations.
#include "services/mobile_ads.h"

#include <fmt/format.h>

namespace bw {

namespace {

GameServicesIds gameServicesIds(const ConfigAdverts& c) {
    GameServicesIds ids{c.leaderboardGame, c.leaderboardMinigame, {}};
    // ach[0] receives the prefix followed by 1 and ach[10] the prefix followed by 11, matching the
    // k - 1 lookup in unlockAchievement().
    for (std::size_t k = 0; k < ids.ach.size(); ++k) ids.ach[k] = c.achievementPrefix + std::to_string(k + 1);
    return ids;
}

}  // namespace

MobileAdsAndInapps::MobileAdsAndInapps(ServicesHooks hooks, platform::Plugins plugins, platform::Kind kind,
                                       ConfigAdverts config)
    : hooks_(std::move(hooks)), plugins_(std::move(plugins)), kind_(kind), config_(std::move(config)) {
    // A host supplied with the plug-ins overrides the configured one, and must do so before
    // loadXML() builds the address from it.
    if (!plugins_.feedHost.empty()) config_.feedHost = plugins_.feedHost;
    loadXML();
    if (kind_ == platform::Kind::Ios) {
        // showOnlyIronSource shuts out AdMob's own interstitials and rewarded videos while it is
        // true, its initial value. Clearing it here lets iOS use them ahead of the mediation.
        showOnlyIronSource = false;
    } else {
        platformServices_ = std::make_unique<PlatformServicesGoogleGames>(
            plugins_.gameServices, gameServicesIds(config_), hooks_.debug);
    }
    // Each step has a guard of its own, so a mediation that is unsupported and throws does not
    // keep the rating prompt from being prepared.
    guarded([this] { setUpAdmob(); });
    guarded([this] { setUpMediation(); });
    guarded([this] { prepareRating(); });
}

MobileAdsAndInapps::~MobileAdsAndInapps() {
    // Ids are not taken off the list when a reply arrives, so this also cancels requests that have
    // already been answered.
    for (int id : pendingRequests_) plugins_.http.cancel(id);
    if (homeAds_sp) hooks_.root().removeChild(homeAds_sp.get());
    plugins_.ads.onError({});
    plugins_.consent.removeStatusListeners();
    plugins_.consent.removeFormListeners();
    plugins_.mediation.setListener({});
    plugins_.rating.setListener({});
    _interstitial.reset();
    _rewardedVideoAd.reset();
}

void MobileAdsAndInapps::guarded(const std::function<void()>& fn) {
    try {
        fn();
    } catch (const std::exception& e) {
        log(std::string("ERROR: ") + e.what());
    }
}

void MobileAdsAndInapps::setUpAdmob() {
    platform::AdsNetwork& ads = plugins_.ads;
    if (!ads.isSupported()) return;
    log(fmt::format("AdMob isSupported: {}", ads.isSupported()));
    log("AdMob version: " + ads.version());
    // Any implementation other than "Android" gets the iOS ad units. The choice is stored in
    // config_, where the preloads pick it up.
    bool android = ads.implementation() == "Android";
    config_.admob_adUnitId_interstitial =
        android ? config_.admob_android_adUnitId_interstitial : config_.admob_ios_adUnitId_interstitial;
    config_.admob_adUnitId_rewardedVideoAd =
        android ? config_.admob_android_adUnitId_rewardedVideo : config_.admob_ios_adUnitId_rewardedVideo;
    ads.onError([this](const std::string& text) { log("error::" + text); });
    ads.initialise(config_.admob_appId);
    // Comes last, once the error handler is in place and the network has been initialised.
    getConsentStatus();
}

void MobileAdsAndInapps::setUpMediation() {
    platform::Mediation& m = mediation();
    // The saved answer replaces this once the save is read.
    m.setConsent(true);
    m.setListener(
        [this](const std::string& event, const std::string& text) { onMediationEvent(event, text); });
    m.init(config_.mediationKey,
           {platform::MediationAdUnit::RewardedVideo, platform::MediationAdUnit::Interstitial});
}

// Stands for a missing mediation by throwing, so a caller needs a catch or a guard around it. The
// two readiness checks below turn the exception into false, and the interstitial preload ignores
// it.
platform::Mediation& MobileAdsAndInapps::mediation() {
    if (!plugins_.mediation.isSupported()) throw std::runtime_error("the mediation is not supported here");
    return plugins_.mediation;
}

// The continuation name matters to "showInterstitial" alone; the other commands ignore it.
void MobileAdsAndInapps::doAds(const std::string& what, const std::string& doAfterAds) {
    if (what == "showInterstitial")
        showPendingInterstitial(doAfterAds);
    else if (what == "preloadInterstitial")
        preloadInterstitialAd();
    else if (what == "preloadRewarded")
        preloadRewardedVideoAd();
    else if (what == "showPendingRewardedVideo")
        showPendingRewardedVideo();
    else if (what == "showHomeAds")
        showHomeAds();
    else if (what == "showRate")
        showNativeRate();
    else if (what == "showConsentForm")
        askForConsent();
    else if (what == "activate")
        IronSource_onResume();
    else if (what == "deactivate")
        IronSource_onPause();
}

// Built anew for each load, so a consent answer given since the last one takes effect with the
// next request.
platform::AdRequest MobileAdsAndInapps::adRequest() const {
    platform::AdRequest r;
    r.nonPersonalized = hooks_.tutorial().savedpersonalized.non_personalized;
    if (!config_.testDeviceId.empty()) r.testDevices.push_back(config_.testDeviceId);
    return r;
}

bool MobileAdsAndInapps::mediationInterstitialReady() {
    try {
        return mediation().isInterstitialReady();
    } catch (const std::exception&) {
        return false;
    }
}

bool MobileAdsAndInapps::mediationRewardedAvailable() {
    try {
        return mediation().isRewardedVideoAvailable();
    } catch (const std::exception&) {
        return false;
    }
}

// The null test has to come first, because no rewarded video exists until a preload has created
// one.
bool MobileAdsAndInapps::admobRewardedReady() const {
    return _rewardedVideoAd && !showOnlyIronSource && _rewardedVideoAd->isLoaded();
}

void MobileAdsAndInapps::showPendingInterstitial(const std::string& doAfter) {
    hooks_.debug("showPendingInterstitial");
    // Stored before any ad is tried, because both closing a home ad and finding no ad at all lead
    // to doAfterAds(), which reads it.
    toDoAfterAds = doAfter;
    // Counts 1, 2, 0, so every third call tries the home ad first. If no home ad can be shown,
    // that call goes on to the networks like the others.
    if (++showingOrder > 2) showingOrder = 0;
    if (showingOrder == 0 && showHomeAds()) {
        hooks_.debug("showPendingInterstitial -> return");
        return;
    }
    if (!plugins_.ads.isSupported()) {
        log("AdMob is not supported on this platform.");
        doAfterAds();
        return;
    }
    log("Showing preloaded interstitial.");
    if (_interstitial && !showOnlyIronSource && _interstitial->isLoaded()) {
        _interstitial->show();
        return;
    }
    if (mediationInterstitialReady()) {
        try {
            mediation().showInterstitial();
            return;
        } catch (const std::exception&) {
        }
    }
    log("The interstitial is not yet preloaded!");
    doAfterAds();
}

void MobileAdsAndInapps::doAfterAds() {
    std::string next = toDoAfterAds;
    // Cleared before the continuation runs: a repeated call then finds "nothing", and a
    // continuation that asks for another interstitial can store a new name without having it wiped
    // afterwards.
    toDoAfterAds = "nothing";
    // Only these two names continue the game and load the next interstitial; any other value,
    // "nothing" included, ends here.
    if (next == "IniFullStat" || next == "ShowStatAfterAds") {
        hooks_.continuation(next);
        preloadInterstitialAd();
    }
}

void MobileAdsAndInapps::preloadInterstitialAd() {
    log("Preoading interstitial..");
    platform::AdsNetwork& ads = plugins_.ads;
    if (ads.isSupported() && ads.interstitialsSupported() && !showOnlyIronSource) {
        // The interstitial object is created once and loaded again on each later call, unlike the
        // rewarded video, which is replaced on every preload.
        if (!_interstitial) {
            _interstitial = ads.createInterstitial(interstitialEvents());
            if (_interstitial) _interstitial->setAdUnitId(config_.admob_adUnitId_interstitial);
        }
        if (_interstitial) _interstitial->load(adRequest());
    }
    // Tried whatever happened with AdMob above, so the mediation has an ad to fall back on. Where
    // it is unsupported the exception is dropped.
    try {
        mediation().loadInterstitial();
    } catch (const std::exception&) {
    }
}

void MobileAdsAndInapps::preloadRewardedVideoAd() {
    log("Preloading rewarded video..");
    platform::AdsNetwork& ads = plugins_.ads;
    if (!ads.isSupported()) return;
    if (ads.rewardedVideosSupported() && !showOnlyIronSource) {
        _rewardedVideoAd = ads.createRewardedVideo(rewardedEvents());
        if (!_rewardedVideoAd) {
            log("ERROR creating rewarded video ad");
            return;
        }
        _rewardedVideoAd->load(config_.admob_adUnitId_rewardedVideoAd, adRequest());
    } else if (showOnlyIronSource) {
        log("Rewarded Video Ads - showOnlyIronSource");
    } else {
        log("Rewarded Video Ads NOT SUPPORTED");
    }
}

void MobileAdsAndInapps::showPendingRewardedVideo() {
    if (admobRewardedReady()) {
        log("Showing preloaded rewarded video.");
        // Set before show(), so an event raised during that call already finds it true.
        rewardedOnScreen_ = true;
        _rewardedVideoAd->show();
        log("Waiting for rewarded video display...");
        return;
    }
    if (mediationRewardedAvailable()) {
        try {
            rewardedOnScreen_ = true;
            mediation().showRewardedVideo();
            return;
        } catch (const std::exception&) {
            // Nothing came on screen after all, so the flag is taken back and the code falls
            // through to the message and the "closed" result.
            rewardedOnScreen_ = false;
        }
    }
    log("The rewarded video is not yet preloaded!");
    hooks_.showError("No rewarded video for now, try again later!");
    // Whoever asked for the video is waiting for a result, so one is reported even though nothing
    // was shown.
    reportResult("closed");
}

bool MobileAdsAndInapps::checkIfRewardedVideoReady() {
    return admobRewardedReady() || mediationRewardedAvailable();
}

// Stops an exception from the game's handler here, so that reportReward() still reaches its
// preload.
void MobileAdsAndInapps::reportResult(const std::string& result) {
    try {
        hooks_.rewardComplete(result);
    } catch (const std::exception& e) {
        log(fmt::format("rewardComplete failed: {}", e.what()));
    }
}

void MobileAdsAndInapps::reportReward() {
    rewardedOnScreen_ = false;
    // Read and cleared before reporting, so a reward earned in one video cannot count for the
    // next. The result is "complete" only if getReward was set by then, otherwise "closed".
    bool complete = getReward;
    getReward = false;
    reportResult(complete ? "complete" : "closed");
    preloadRewardedVideoAd();
}

void MobileAdsAndInapps::IronSource_onResume() { mediation().onResume(); }

void MobileAdsAndInapps::IronSource_onPause() { mediation().onPause(); }

}  // namespace bw
