// The hub: the root of the display tree, the owner of the current screen, and the one way from the
// game to the data, the texts, the sound, the movie libraries and the platform services. Every screen
// reaches these through the statics below, as the rest of the game expects.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>

#include "data/data.h"
#include "data/run_stat.h"
#include "engine/assets.h"
#include "engine/container.h"
#include "movie/animation_library.h"
#include "movie/library_loader.h"
#include "movie/movie_creator.h"
#include "shell/loading_overlay.h"
#include "shell/screens.h"
#include "texts/text.h"

namespace bw {

class Main;
class SoundManager;
class MobileAdsAndInapps;

class Game : public Container {
public:
    // The one instance; null before it is made and after it is gone.
    inline static Game* inst = nullptr;
    inline static Data* _data = nullptr;
    inline static Text* _dataText = nullptr;
    inline static SoundManager* _sound = nullptr;
    inline static std::string window;
    inline static Stat stat;
    inline static int GAME_WIDTH = 960;
    inline static int GAME_HEIGHT = 640;
    inline static bool SOUND = true;
    inline static bool MUSIC = true;
    inline static std::string _font = "rustler";
    inline static std::string _fontWeaponsName = "rustler";
    inline static const std::string _version = "0.3.3";
    inline static int TOUCH_X = 0;
    inline static int TOUCH_Y = 0;
    inline static std::shared_ptr<MovieCreator> _movieCreator;
    inline static std::shared_ptr<MovieCreator> _menumovieCreator;
    inline static std::shared_ptr<MovieCreator> _covermovieCreator;
    inline static std::shared_ptr<MovieCreator> _minigamemovieCreator;

    static void playSound(const std::string& what = "");
    static TextValue GetText(const std::string& id = "noText");
    // GetText for keys whose value is one text.
    static std::string GetString(const std::string& id);
    static AssetManager& assets();

    explicit Game(Main& main);
    ~Game() override;

    std::string language = "en";
    bool shopIngameOnScreen = false;
    bool wasspeciallevelnow = false;
    bool showInterstAdsAfterLoadingComplete = true;

    // Start-up, once the asset queue has loaded.
    void start(AssetManager& assets);
    // Starts reading and decoding the game and saloon libraries on worker threads as soon as the
    // queue has loaded both archives, so that start-up's chain only has to upload them. Does nothing
    // before that, or once it has started.
    void prepareLibraries(AssetManager& assets);
    void askExit();

    // Screens.
    void SwitchWindow(const std::string& oldWin, const std::string& newWin, int intparam = -1);
    void tryShowNewsWindow();
    void showLoading(double ratio = 0) { loading_->showLoading(ratio); }
    bool loadingShown() const { return loading_ && loading_->parent(); }
    Screens& screens() { return screens_; }
    // The screen container: the first child; every screen goes in it, overlays above it on Game.
    Container& screenLayer() { return *screenLayer_; }

    // The save.
    void writeSO();
    void loadLang();

    // The services facade.
    void doAds(const std::string& what, const std::string& doAfterAds = "nothing");
    void initTrack();
    void trackScreen(const std::string& name);
    void trackEvent(const std::string& category, const std::string& action, const std::string& label = "");
    bool returnEuUser();
    bool checkIfRewardedVideoReady();
    bool doCloseHomeAds();
    void showAchivements();
    void getAchivement(const std::string& what);
    void submitScore(const std::string& what, int score);
    void showLeaderboard(const std::string& what);
    void loginInServices();
    void rewardComplete(const std::string& whatResult);
    void showError(const std::string& errorText = "");

    Main& main() { return main_; }
    MobileAdsAndInapps* services() { return services_.get(); }

private:
    void loadAssets();
    void setupLibrary(std::shared_ptr<AnimationLibrary> library);
    void loadMenu();
    void setupLibraryMenu(std::shared_ptr<AnimationLibrary> library);
    void loadedAndDelayed();
    void loadSO(const std::optional<nlohmann::json>& data);

    void AddCover();
    void LoadZipCover(std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded);
    void setupLibraryCover(std::shared_ptr<AnimationLibrary> library);
    void IniCover();
    void RemoveCover();
    void AddMinigame();
    void LoadZipMinigame(std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded);
    void setupLibraryMinigame(std::shared_ptr<AnimationLibrary> library);
    void IniMinigame();
    void RemoveMinigame();
    void loadLibrary(const std::string& blob,
                     std::function<void(std::shared_ptr<AnimationLibrary>)> onLoaded);
    LibraryLoader libraryLoader() const;
    void tearDown(const std::string& oldWin);
    void build(const std::string& newWin, int intparam);
    void debug(const std::string& line);

    Main& main_;
    std::unique_ptr<Data> data_;
    std::unique_ptr<Text> text_;
    std::unique_ptr<SoundManager> sound_;
    std::unique_ptr<MobileAdsAndInapps> services_;
    AssetManager* assets_ = nullptr;
    ContainerPtr screenLayer_;
    std::shared_ptr<LoadingOverlay> loading_;
    Screens screens_;
    std::shared_ptr<AnimationLibrary> coverLibrary_;
    std::shared_ptr<AnimationLibrary> minigameLibrary_;
    int coverLoad_ = 0;
    int minigameLoad_ = 0;
    // Libraries read and decoded ahead of their load, by blob name.
    std::map<std::string, std::shared_ptr<PreparedLibrary>> prepared_;
    bool librariesPrepared_ = false;
};

}  // namespace bw
