#include "host/plugins/stand_ins.h"

namespace bw::host {

StandIns::StandIns(platform::Kind kind, TimerQueue& timers, const DebugSink& debug,
                   const std::filesystem::path& saveFolder)
    : admob(kind != platform::Kind::Desktop, kind == platform::Kind::Android, behaviour, view, timers, debug),
      mediation(kind != platform::Kind::Desktop, behaviour, view, timers, debug),
      analytics(kind != platform::Kind::Desktop, debug),
      rating(kind != platform::Kind::Desktop, behaviour, view, timers, debug),
      gameServices(kind == platform::Kind::Android, behaviour, view, timers, debug,
                   saveFolder / "game_services.json") {}

platform::Plugins StandIns::plugins(platform::Http& http, std::string feedHost) {
    return {admob, admob, mediation, analytics, rating, gameServices, http, std::move(feedHost)};
}

}  // namespace bw::host
