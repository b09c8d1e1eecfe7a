// The ad mediation as a stand-in: it reports by event name with JSON texts, as the real one does, and
// shows its ads as cards.
#pragma once

#include <functional>
#include <string>

#include "host/plugins/ad_cards.h"
#include "host/plugins/stand_in_admob.h"
#include "platform/mediation.h"

namespace bw::host {

// Answers what the game asks of the mediation from plain flags, and sends its news through one
// listener. The behaviour is held by reference and so must outlive this object.
class StandInMediation : public platform::Mediation {
public:
    StandInMediation(bool supported, StandInBehaviour& behaviour, StandInView& view, TimerQueue& timers,
                     DebugSink debug);

    bool isSupported() const override { return supported_; }
    void setConsent(bool consent) override;
    // There is one listener: a second call replaces the first, and an empty function leaves none.
    void setListener(std::function<void(const std::string&, const std::string&)> listener) override {
        listener_ = std::move(listener);
    }
    void init(const std::string& appKey, const std::vector<platform::MediationAdUnit>& units) override;
    bool isRewardedVideoAvailable() const override;
    void showRewardedVideo() override;
    void loadInterstitial() override;
    bool isInterstitialReady() const override { return interstitialReady_; }
    void showInterstitial() override;
    // Resume and pause write a debug line and touch no flag, so a ready interstitial stays ready
    // across them.
    void onResume() override { debug_("stand-in mediation: resumed"); }
    void onPause() override { debug_("stand-in mediation: paused"); }

    bool consent = true;

private:
    // The text defaults to empty, so an event without data can be sent by its name alone.
    void emit(const std::string& event, const std::string& text = "");
    void emitLater(const std::string& event, const std::string& text = "");

    bool supported_;
    StandInBehaviour& behaviour_;
    DebugSink debug_;
    Later later_;
    AdCards cards_;
    std::shared_ptr<int> token_ = std::make_shared<int>(0);
    std::function<void(const std::string&, const std::string&)> listener_;
    bool initialised_ = false;
    bool interstitialReady_ = false;
};

}  // namespace bw::host
