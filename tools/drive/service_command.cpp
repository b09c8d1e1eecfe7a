#include "service_command.h"

#include <fmt/format.h>

#include "host/plugins/stand_ins.h"
#include "services/mobile_ads.h"
#include "shell/game.h"

namespace bw::drive {

using nlohmann::json;

namespace {
// Not owned, and null while no report lives. There is one pointer for the whole program, so keep
// one ServiceReport at a time: a second would replace the first, and destroying either clears it.
host::StandIns* reported = nullptr;
}

ServiceReport::ServiceReport(host::StandIns& standIns) { reported = &standIns; }

ServiceReport::~ServiceReport() { reported = nullptr; }

json serviceCommand(host::StandIns& standIns, const std::vector<std::string>& w) {
    // The command word itself is w[0], so a name and a value make three.
    if (w.size() < 3) return {{"ok", false}, {"error", "service needs a name and a value"}};
    if (w[1] == "ads") {
        if (!Game::inst || !Game::inst->services())
            return {{"ok", false}, {"error", "the services are not up yet"}};
        Game::inst->doAds(w[2], w.size() > 3 ? w[3] : "nothing");
        return {{"ok", true}};
    }
    std::string error;
    if (!standIns.behaviour.set(w[1], w[2], error)) return {{"ok", false}, {"error", error}};
    return {{"ok", true}};
}

json servicesState() {
    // Starts as an empty object, so a side that is not up leaves its keys out and the record
    // itself is never null.
    json s = json::object();
    if (Game::inst && Game::inst->services()) {
        MobileAdsAndInapps& m = *Game::inst->services();
        s["inEea"] = m.inEea;
        s["showingOrder"] = m.showingOrder;
        s["toDoAfterAds"] = m.toDoAfterAds;
        s["getReward"] = m.getReward;
        s["rewardedReady"] = m.checkIfRewardedVideoReady();
        s["homeAds"] = m.homeAdsArr().size();
        json loaded = json::array();
        for (int i = 0; i < int(m.homeAdsArr().size()); ++i) loaded.push_back(m.homeAdLoaded(i));
        s["homeAdsLoaded"] = loaded;
        s["currentToShow"] = m.currentToShow();
    }
    if (reported) {
        // Each hit as its words, so that a script can name one without blanks: ["event","Run","startAs","x"].
        json hits = json::array();
        for (const std::string& hit : reported->analytics.sent) {
            json words = json::array();
            std::size_t space = hit.find(' ');
            words.push_back(hit.substr(0, space));
            // The first word ends at a blank, the others at " / ": "event Run / startAs / x" gives
            // event, Run, startAs and x. After the last word `space` is npos, which ends the loop;
            // a hit without a blank never enters it and stays one word.
            for (std::size_t at = space + 1; space != std::string::npos;) {
                space = hit.find(" / ", at);
                words.push_back(hit.substr(at, space == std::string::npos ? std::string::npos : space - at));
                at = space + 3;
            }
            hits.push_back(words);
        }
        s["analytics"] = hits;
        s["achievements"] = reported->gameServices.achievements();
        s["bests"] = reported->gameServices.bests();
        s["signedIn"] = reported->gameServices.isSignedIn();
        s["adRequests"] = reported->admob.requests;
        s["nonPersonalized"] = reported->admob.lastRequestNonPersonalized;
        s["mediationConsent"] = reported->mediation.consent;
        s["ratingShown"] = reported->rating.shown;
    }
    return s;
}

}  // namespace bw::drive
