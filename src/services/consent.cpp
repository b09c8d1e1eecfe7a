// The EEA consent: the status query, the form and the saved answer that shapes every ad request.
#include <fmt/format.h>

#include "services/mobile_ads.h"

namespace bw {

void MobileAdsAndInapps::getConsentStatus() {
    if (!plugins_.consent.isSupported()) return;
    log("getConsentStatus()");
    // The flag handed to onConsentStatus() is what separates this query from the menu one: false
    // only records the region, true may also open the form.
    plugins_.consent.requestStatus(
        config_.admob_publisher_id, [this](const platform::ConsentStatus& s) { onConsentStatus(s, false); },
        [this](const std::string& error) {
            log("consent_statusErrorHandler(): " + error);
            plugins_.consent.removeStatusListeners();
        });
}

void MobileAdsAndInapps::getConsentStatusInMenu() {
    if (!plugins_.consent.isSupported()) return;
    log("getConsentStatusInMenu()");
    plugins_.consent.requestStatus(
        config_.admob_publisher_id, [this](const platform::ConsentStatus& s) { onConsentStatus(s, true); },
        [this](const std::string& error) {
            log("consent_statusErrorHandlerInMenu(): " + error);
            plugins_.consent.removeStatusListeners();
        });
}

void MobileAdsAndInapps::onConsentStatus(const platform::ConsentStatus& s, bool inMenu) {
    log(fmt::format("consent_statusUpdatedHandler{}(): {} inEea:{}", inMenu ? "InMenu" : "", s.status,
                    s.inEea));
    inEea = s.inEea;
    // The query is finished once a status has arrived, so its listeners go before the form sets up
    // handlers of its own.
    plugins_.consent.removeStatusListeners();
    if (inMenu && inEea) askForConsent();
}

void MobileAdsAndInapps::askForConsent() {
    if (!plugins_.consent.isSupported()) return;
    log("askForConsent()");
    platform::ConsentForm form{config_.privacyUrl, true, true, false};
    plugins_.consent.showForm(
        form, [this](const platform::ConsentAnswer& a) { onConsentClosed(a); },
        [this](const std::string& error) { onConsentFailed(error); });
}

void MobileAdsAndInapps::onConsentClosed(const platform::ConsentAnswer& a) {
    log(fmt::format("consent_formClosedHandler(): {} inEea:{} adFree:{}", a.status, a.inEea,
                    a.prefersAdFree));
    // A reference, not a copy: the changes land in the state that adRequest() and SOLoaded() read.
    SavedPersonalized& saved = hooks_.tutorial().savedpersonalized;
    saved.savedpersonalizedornot = true;
    if (a.status == "non_personalized") {
        saved.non_personalized = true;
        // mediation() throws where the plug-in is unsupported. Swallowing that here keeps the
        // answer, since writeSO() and afterConsentForm() still have to run.
        try {
            mediation().setConsent(false);
        } catch (const std::exception&) {
        }
    }
    hooks_.writeSO();
    log(fmt::format("saved personalized: {}", saved.savedpersonalizedornot));
    afterConsentForm();
}

// Nothing is saved on failure, so the ad requests that follow keep using the earlier answer.
void MobileAdsAndInapps::onConsentFailed(const std::string& error) {
    log("consent_formErrorHandler(): " + error);
    afterConsentForm();
}

// Common end of an answered and a failed form. The preloads come after the answer is stored
// because adRequest() reads non_personalized at the moment of each load.
void MobileAdsAndInapps::afterConsentForm() {
    plugins_.consent.removeFormListeners();
    preloadInterstitialAd();
    preloadRewardedVideoAd();
    if (kind_ != platform::Kind::Ios) hooks_.switchModes();
}

void MobileAdsAndInapps::SOLoaded() {
    // The saved flag has the opposite sense to the call: non_personalized true becomes
    // setConsent(false).
    mediation().setConsent(!hooks_.tutorial().savedpersonalized.non_personalized);
}

}  // namespace bw
