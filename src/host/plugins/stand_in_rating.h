// The store-rating prompt as a stand-in: a dialog with the prompt's three choices.
#pragma once

#include <functional>
#include <memory>

#include "host/plugins/stand_in_admob.h"
#include "platform/rating.h"

namespace bw::host {

// The prompt's state is split: the mode and the rated flag live in the shared behaviour, the open
// dialog here. Behaviour and view are held by reference and must outlive this object.
class StandInRating : public platform::Rating {
public:
    StandInRating(bool supported, StandInBehaviour& behaviour, StandInView& view, TimerQueue& timers,
                  DebugSink debug)
        : supported_(supported),
          behaviour_(behaviour),
          view_(view),
          later_(timers),
          debug_(std::move(debug)) {}

    bool isSupported() const override { return supported_; }
    // Only the store id is logged; the texts are ignored here because show() is handed its own.
    void create(const std::string& storeId, const platform::RateTexts&) override {
        debug_("rating (stand-in): prompt for " + storeId);
    }
    // No in-app review is on offer, so show() is the one way to a prompt.
    bool inAppReviewAvailable() const override { return false; }
    void useInAppReview() override {}
    void setAutoPrompt(bool) override {}
    bool hasRatedCurrentVersion() const override { return behaviour_.ratedThisVersion; }
    void show(const platform::RateTexts& texts) override;
    void setListener(std::function<void(platform::RateAnswer)> listener) override {
        listener_ = std::move(listener);
    }

    int shown = 0;

private:
    void answer(platform::RateAnswer a);

    bool supported_;
    StandInBehaviour& behaviour_;
    StandInView& view_;
    Later later_;
    DebugSink debug_;
    std::function<void(platform::RateAnswer)> listener_;
    // Null until a dialog is shown and again after answer(); the scripted modes rely on close()
    // accepting null.
    std::shared_ptr<Container> dialog_;
};

}  // namespace bw::host
