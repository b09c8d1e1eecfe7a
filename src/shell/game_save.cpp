// The save: the whole record is written after every change worth keeping, and read once at start-up.
#include <fmt/format.h>

#include "data/save_record.h"
#include "services/mobile_ads.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

void Game::writeSO() {
    PlayerSettings settings{SOUND, MUSIC, language};
    // A failed write is reported by the store; the previous save stays whole.
    main_.platform().store.write(buildStoreRecord(*_data, settings));
}

void Game::loadSO(const std::optional<nlohmann::json>& data) {
    debug("= load so");
    Platform& p = main_.platform();
    std::string device;
    try {
        device = p.app.language();
    } catch (const std::exception&) {
    }
    PlayerSettings settings{SOUND, MUSIC, language};
    LoadOutcome outcome = loadSavedRecord(data, device, p.wall.nowMs(), *_data, settings);
    for (const std::string& fault : outcome.faults) p.store.report(fault);
    SOUND = settings.sound;
    MUSIC = settings.music;
    language = settings.language;
    loadLang();
    if (outcome.saveDue) writeSO();
    try {
        services_->SOLoaded();
    } catch (const std::exception&) {
    }
}

}  // namespace bw
