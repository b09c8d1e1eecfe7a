// The native plug-ins, as the host provides them: real ones on a phone, stand-ins on a desktop.
#pragma once

#include <string>

#include "platform/ads_network.h"
#include "platform/analytics.h"
#include "platform/consent.h"
#include "platform/game_services.h"
#include "platform/http.h"
#include "platform/mediation.h"
#include "platform/rating.h"

namespace bw::platform {

struct Plugins {
    AdsNetwork& ads;
    Consent& consent;
    Mediation& mediation;
    Analytics& analytics;
    Rating& rating;
    GameServices& gameServices;
    Http& http;
    // The promotion feed's server, in place of the build's setting when not empty.
    std::string feedHost;
};

}  // namespace bw::platform
