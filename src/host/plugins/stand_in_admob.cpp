/*
 * Plays an ads network and its consent form with timers and cards. An ad object asks for a load,
 * hears the result through its callbacks, and on show passes its events to the AdCards of the
 * StandInAdmob that made it. Each ad owns a token that its timers and card watch weakly, so events
 * stop once the ad is destroyed. The consent side keeps the latest listeners in members and
 * numbers its questions, so that an outdated answer can be dropped.
 */
#include "host/plugins/stand_in_admob.h"

namespace bw::host {

namespace {
constexpr double kLoadMs = 300;
constexpr double kAnswerMs = 400;
constexpr int kNoFill = 3;
constexpr int kInternalError = 0;

// The alive token of an ad: the card's events end with it.
using Token = std::shared_ptr<int>;
}  // namespace

// What both kinds of stand-in ad share: a load that fills, or not, a moment later, and a show that may
// fail as the driver's knob for that kind says.
class StandInAd {
protected:
    // `fill` points to the knob for this kind of ad, so its value is looked up at each load and
    // show rather than fixed here. Both callbacks are called unchecked and must be set.
    StandInAd(StandInAdmob& net, AdFill StandInBehaviour::*fill, std::function<void()> loaded,
              std::function<void(int)> error)
        : net_(net), fill_(fill), loaded_(std::move(loaded)), error_(std::move(error)), later_(net.timers_) {}

    void loadAd(const platform::AdRequest& request) {
        net_.lastRequestNonPersonalized = request.nonPersonalized;
        ++net_.requests;
        // The knob is read now, so changing it during the wait does not alter a load already under
        // way.
        AdFill fill = net_.behaviour_.*fill_;
        // A stalled load starts no timer: neither callback comes, and isLoaded_ keeps its value.
        if (fill == AdFill::Stall) return;
        std::weak_ptr<int> alive = token_;
        later_.after(kLoadMs, [this, alive, fill] {
            if (alive.expired()) return;
            if (fill == AdFill::None) return error_(kNoFill);
            // Set first, so that a listener may call show() at once from within loaded_.
            isLoaded_ = true;
            loaded_();
        });
    }

    // Takes the loaded ad for showing: false when none is loaded, or when the show fails (the failure is
    // reported a moment later).
    bool takeForShow() {
        if (!isLoaded_) return false;
        // Spent before the knob is tested, so one load allows one attempt at showing, even a
        // failed one.
        isLoaded_ = false;
        // The knob is read afresh: an ad loaded under Fill fails if the knob has since become
        // Fail, while None or Stall no longer stops a loaded ad.
        if (net_.behaviour_.*fill_ != AdFill::Fail) return true;
        std::weak_ptr<int> alive = token_;
        later_.after(kLoadMs, [this, alive] {
            if (!alive.expired()) error_(kInternalError);
        });
        return false;
    }

    StandInAdmob& net_;
    AdFill StandInBehaviour::*fill_;
    std::function<void()> loaded_;
    std::function<void(int)> error_;
    Later later_;
    // The number is not used; what counts is the lifetime, as weak copies expire with the ad.
    Token token_ = std::make_shared<int>(0);
    bool isLoaded_ = false;
};

class StandInInterstitial : public platform::AdInterstitial, StandInAd {
public:
    // The base is built before events_, so it copies its two callbacks before `events` is moved
    // from.
    StandInInterstitial(StandInAdmob& net, platform::InterstitialEvents events)
        : StandInAd(net, &StandInBehaviour::admobInterstitial, events.loaded, events.error),
          events_(std::move(events)) {}
    void setAdUnitId(const std::string&) override {}
    void load(const platform::AdRequest& request) override { loadAd(request); }
    bool isLoaded() const override { return isLoaded_; }
    void show() override {
        if (takeForShow()) net_.cards_.showInterstitial({events_.opened, {}, events_.closed}, token_);
    }

private:
    platform::InterstitialEvents events_;
};

class StandInRewardedVideo : public platform::AdRewardedVideo, StandInAd {
public:
    StandInRewardedVideo(StandInAdmob& net, platform::RewardedVideoEvents events)
        : StandInAd(net, &StandInBehaviour::admobRewarded, events.loaded, events.error),
          events_(std::move(events)) {}
    void load(const std::string&, const platform::AdRequest& request) override { loadAd(request); }
    bool isLoaded() const override { return isLoaded_; }
    void show() override {
        if (!takeForShow()) return;
        // The closures hold their own copy, so they do not reach into the ad, which opened() may
        // destroy before videoStarted() is called.
        auto events = events_;
        net_.cards_.showVideo(net_.behaviour_.videoSeconds,
                              {[events] {
                                   events.opened();
                                   events.videoStarted();
                               },
                               [events] { events.reward(10, "coins"); }, events.closed},
                              token_);
    }

private:
    platform::RewardedVideoEvents events_;
};

StandInAdmob::StandInAdmob(bool supported, bool android, StandInBehaviour& behaviour, StandInView& view,
                           TimerQueue& timers, DebugSink debug)
    : supported_(supported),
      android_(android),
      behaviour_(behaviour),
      view_(view),
      debug_(std::move(debug)),
      timers_(timers),
      later_(timers),
      cards_(view, timers) {}

// Logs and nothing more: loads work whether or not this was called.
void StandInAdmob::initialise(const std::string& appId) { debug_("stand-in ads: initialised for " + appId); }

std::unique_ptr<platform::AdInterstitial> StandInAdmob::createInterstitial(
    platform::InterstitialEvents events) {
    return std::make_unique<StandInInterstitial>(*this, std::move(events));
}

std::unique_ptr<platform::AdRewardedVideo> StandInAdmob::createRewardedVideo(
    platform::RewardedVideoEvents events) {
    return std::make_unique<StandInRewardedVideo>(*this, std::move(events));
}

void StandInAdmob::requestStatus(const std::string&,
                                 std::function<void(const platform::ConsentStatus&)> updated,
                                 std::function<void(const std::string&)> failed) {
    statusUpdated_ = std::move(updated);
    statusFailed_ = std::move(failed);
    EeaAnswer answer = behaviour_.eea;
    // Two queries within 400 ms get numbers 1 and 2. When the first timer fires, 1 is not 2 and it
    // gives up, so the second alone answers, through the newer listeners.
    int question = ++statusQuestion_;
    later_.after(kAnswerMs, [this, answer, question] {
        if (question != statusQuestion_) return;
        if (answer == EeaAnswer::Error) {
            // The listener is copied before the call, so it may remove or replace itself while it
            // runs.
            if (auto f = statusFailed_) f("the stand-in cannot tell the place");
            return;
        }
        platform::ConsentStatus status{"unknown", answer == EeaAnswer::Inside};
        if (auto f = statusUpdated_) f(status);
    });
}

void StandInAdmob::showForm(const platform::ConsentForm& form,
                            std::function<void(const platform::ConsentAnswer&)> closed,
                            std::function<void(const std::string&)> failed) {
    formClosed_ = std::move(closed);
    formFailed_ = std::move(failed);
    ++formQuestion_;
    switch (behaviour_.consent) {
        case FormAnswer::Dialog: break;
        case FormAnswer::Personalized: return later_.after(kAnswerMs, [this] { answerForm("personalized"); });
        case FormAnswer::NonPersonalized:
            return later_.after(kAnswerMs, [this] { answerForm("non_personalized"); });
        case FormAnswer::Error:
            return later_.after(kAnswerMs, [this] {
                if (auto f = formFailed_) f("the stand-in form could not load");
            });
    }
    if (form_) view_.close(form_);
    std::vector<CardButton> buttons;
    if (form.personalizedChoice)
        buttons.push_back(
            {"standin_personalized", "Personalised ads", [this] { answerForm("personalized"); }});
    if (form.nonPersonalizedChoice)
        buttons.push_back(
            {"standin_non_personalized", "Non-personalised ads", [this] { answerForm("non_personalized"); }});
    form_ = view_.show("standin_consent", "Your privacy",
                       "May our partners show you ads that suit your interests?\nPrivacy: " + form.privacyUrl,
                       std::move(buttons));
}

// Buttons and scripted choices both end here, so a scripted choice reaches the listener after 400
// + 20 ms.
void StandInAdmob::answerForm(const std::string& status) {
    view_.close(form_);
    form_.reset();
    // Another form asked for during the 20 ms raises the number, and this answer is dropped.
    int question = formQuestion_;
    later_.after(20, [this, status, question] {
        if (question != formQuestion_) return;
        // The EEA knob is read as the answer goes out, whereas requestStatus fixes it when asked.
        if (auto f = formClosed_)
            f(platform::ConsentAnswer{status, behaviour_.eea == EeaAnswer::Inside, false});
    });
}

void StandInAdmob::removeStatusListeners() {
    statusUpdated_ = {};
    statusFailed_ = {};
}

void StandInAdmob::removeFormListeners() {
    formClosed_ = {};
    formFailed_ = {};
}

}  // namespace bw::host
