// The ad mediation's plug-in: it loads rewarded videos by itself and interstitials when asked. Its
// events come by name with a text (JSON or empty), later, on the game's thread.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace bw::platform {

enum class MediationAdUnit { RewardedVideo, Interstitial };

class Mediation {
public:
    virtual ~Mediation() = default;
    virtual bool isSupported() const = 0;
    virtual void setConsent(bool consent) = 0;
    // One listener for every event; an empty function stops listening.
    virtual void setListener(
        std::function<void(const std::string& event, const std::string& text)> listener) = 0;
    virtual void init(const std::string& appKey, const std::vector<MediationAdUnit>& units) = 0;
    virtual bool isRewardedVideoAvailable() const = 0;
    virtual void showRewardedVideo() = 0;
    virtual void loadInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    virtual void showInterstitial() = 0;
    virtual void onResume() = 0;
    virtual void onPause() = 0;
};

}  // namespace bw::platform
