// The store-rating plug-in: the prompt that asks the player to rate the game, answered later on the
// game's thread with one of three choices.
#pragma once

#include <functional>
#include <string>

namespace bw::platform {

struct RateTexts {
    std::string title;
    std::string question;
    std::string rate;
    std::string later;
    std::string never;
};

enum class RateAnswer { Rate, Later, Never };

class Rating {
public:
    virtual ~Rating() = default;
    virtual bool isSupported() const = 0;
    virtual void create(const std::string& storeId, const RateTexts& texts) = 0;
    // The platform's own in-app rating view.
    virtual bool inAppReviewAvailable() const = 0;
    virtual void useInAppReview() = 0;
    virtual void setAutoPrompt(bool on) = 0;
    virtual bool hasRatedCurrentVersion() const = 0;
    virtual void show(const RateTexts& texts) = 0;
    // An empty function stops listening.
    virtual void setListener(std::function<void(RateAnswer)> listener) = 0;
};

}  // namespace bw::platform
