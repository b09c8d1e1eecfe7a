// The first ads network's plug-in: interstitials and rewarded videos loaded ahead of need and shown
// full screen. Every event arrives later, on the game's thread, between frames.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace bw::platform {

// How an ad is asked for.
struct AdRequest {
    bool nonPersonalized = false;
    std::vector<std::string> testDevices;
};

struct InterstitialEvents {
    std::function<void()> loaded;
    std::function<void(int code)> error;  // a failed load or show
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> leftApplication;
};

struct RewardedVideoEvents {
    std::function<void()> loaded;
    std::function<void(int code)> error;
    std::function<void()> opened;
    std::function<void()> closed;
    std::function<void()> leftApplication;
    std::function<void()> videoStarted;
    std::function<void(int amount, const std::string& type)> reward;
};

class AdInterstitial {
public:
    virtual ~AdInterstitial() = default;
    virtual void setAdUnitId(const std::string& id) = 0;
    virtual void load(const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdRewardedVideo {
public:
    virtual ~AdRewardedVideo() = default;
    virtual void load(const std::string& adUnitId, const AdRequest& request) = 0;
    virtual bool isLoaded() const = 0;
    virtual void show() = 0;
};

class AdsNetwork {
public:
    virtual ~AdsNetwork() = default;
    virtual bool isSupported() const = 0;
    // "Android" or the name of another implementation.
    virtual std::string implementation() const = 0;
    virtual std::string version() const = 0;
    // Errors of the plug-in itself; an empty function stops listening.
    virtual void onError(std::function<void(const std::string& text)> listener) = 0;
    virtual void initialise(const std::string& appId) = 0;

    virtual bool interstitialsSupported() const = 0;
    // The ad's events end with the ad.
    virtual std::unique_ptr<AdInterstitial> createInterstitial(InterstitialEvents events) = 0;
    virtual bool rewardedVideosSupported() const = 0;
    // Nothing when the network cannot make one now.
    virtual std::unique_ptr<AdRewardedVideo> createRewardedVideo(RewardedVideoEvents events) = 0;
};

}  // namespace bw::platform
