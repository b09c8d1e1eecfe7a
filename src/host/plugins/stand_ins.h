// Every plug-in as a stand-in, for a machine that has none of the native ones. Each answers later, on
// the game's platform timers, contacts nobody, and marks its cards as a stand-in. On a plain desktop
// none of them is supported.
#pragma once

#include <filesystem>

#include "host/plugins/stand_in_admob.h"
#include "host/plugins/stand_in_analytics.h"
#include "host/plugins/stand_in_game_services.h"
#include "host/plugins/stand_in_mediation.h"
#include "host/plugins/stand_in_rating.h"
#include "platform/app.h"
#include "platform/plugins.h"

namespace bw::host {

class StandIns {
public:
    // `saveFolder` is where the game-services stand-in keeps its file.
    StandIns(platform::Kind kind, TimerQueue& timers, const DebugSink& debug,
             const std::filesystem::path& saveFolder);

    // The stage that the cards lie on; before it is attached nothing can be shown.
    void attach(Stage& stage) { view.attach(stage); }
    platform::Plugins plugins(platform::Http& http, std::string feedHost = {});

    StandInBehaviour behaviour;
    StandInView view;
    StandInAdmob admob;
    StandInMediation mediation;
    StandInAnalytics analytics;
    StandInRating rating;
    StandInGameServices gameServices;
};

}  // namespace bw::host
