// The ads network's consent plug-in: whether the player is in the European Economic Area, and the form
// that asks whether ads may be personalised. Answers arrive later, on the game's thread; a new question
// drops the listeners of the last question of its kind.
#pragma once

#include <functional>
#include <string>

namespace bw::platform {

struct ConsentStatus {
    std::string status;  // "personalized", "non_personalized" or "unknown"
    bool inEea = false;  // in the EEA, or the place cannot be told
};

struct ConsentAnswer {
    std::string status;  // as above: the player's choice
    bool inEea = false;
    bool prefersAdFree = false;
};

struct ConsentForm {
    std::string privacyUrl;
    bool personalizedChoice = true;
    bool nonPersonalizedChoice = true;
    bool adFreeChoice = false;
};

class Consent {
public:
    virtual ~Consent() = default;
    virtual bool isSupported() const = 0;
    virtual void requestStatus(const std::string& publisherId,
                               std::function<void(const ConsentStatus&)> updated,
                               std::function<void(const std::string& error)> failed) = 0;
    virtual void showForm(const ConsentForm& form, std::function<void(const ConsentAnswer&)> closed,
                          std::function<void(const std::string& error)> failed) = 0;
    // Forgets the listeners of the pending status question, or of the open form.
    virtual void removeStatusListeners() = 0;
    virtual void removeFormListeners() = 0;
};

}  // namespace bw::platform
