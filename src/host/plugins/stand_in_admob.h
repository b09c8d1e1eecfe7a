// The first ads network and its consent form, as stand-ins: ads are cards, the EEA answer and the
// consent choice follow the behaviour's knobs, and nothing leaves the machine.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "host/plugins/ad_cards.h"
#include "platform/ads_network.h"
#include "platform/consent.h"

namespace bw::host {

using DebugSink = std::function<void(const std::string&)>;

// Serves as both the ads network and the consent service. The ads it creates keep a reference to
// it and use its cards and timers, so it must outlive them.
class StandInAdmob : public platform::AdsNetwork, public platform::Consent {
public:
    // `behaviour`, `view` and `timers` are kept by reference and must outlive this object; `debug`
    // is called unchecked, so it must not be empty.
    StandInAdmob(bool supported, bool android, StandInBehaviour& behaviour, StandInView& view,
                 TimerQueue& timers, DebugSink debug);

    // The flag is just reported: creating ads and asking for consent do not test it.
    bool isSupported() const override { return supported_; }
    std::string implementation() const override { return android_ ? "Android" : "iOS"; }
    std::string version() const override { return "stand-in 1.0"; }
    void onError(std::function<void(const std::string&)> listener) override {
        onError_ = std::move(listener);
    }
    void initialise(const std::string& appId) override;
    bool interstitialsSupported() const override { return supported_; }
    std::unique_ptr<platform::AdInterstitial> createInterstitial(
        platform::InterstitialEvents events) override;
    bool rewardedVideosSupported() const override { return supported_; }
    std::unique_ptr<platform::AdRewardedVideo> createRewardedVideo(
        platform::RewardedVideoEvents events) override;

    void requestStatus(const std::string& publisherId,
                       std::function<void(const platform::ConsentStatus&)> updated,
                       std::function<void(const std::string&)> failed) override;
    void showForm(const platform::ConsentForm& form,
                  std::function<void(const platform::ConsentAnswer&)> closed,
                  std::function<void(const std::string&)> failed) override;
    // A query under way still runs its course, but finds no listener to tell.
    void removeStatusListeners() override;
    // An open card stays up after this, and its buttons still close it.
    void removeFormListeners() override;

    // The last ad request's non-personalised flag, for the driver's state.
    bool lastRequestNonPersonalized = false;
    // Counts the loads asked for, including those that stall or find no ad.
    int requests = 0;

private:
    // Friendship is not inherited, so the base and both ad classes are named separately.
    friend class StandInAd;
    friend class StandInInterstitial;
    friend class StandInRewardedVideo;
    void answerForm(const std::string& status);

    bool supported_;
    bool android_;
    StandInBehaviour& behaviour_;
    StandInView& view_;
    DebugSink debug_;
    TimerQueue& timers_;
    Later later_;
    // Shared by both kinds of ad: showing one while another's card is open closes that card
    // without a reward.
    AdCards cards_;
    std::function<void(const std::string&)> onError_;
    std::function<void(const platform::ConsentStatus&)> statusUpdated_;
    std::function<void(const std::string&)> statusFailed_;
    std::function<void(const platform::ConsentAnswer&)> formClosed_;
    std::function<void(const std::string&)> formFailed_;
    // Null while no consent card is open.
    std::shared_ptr<Container> form_;
    // Only the newest question of each kind is answered.
    int statusQuestion_ = 0;
    int formQuestion_ = 0;
};

}  // namespace bw::host
