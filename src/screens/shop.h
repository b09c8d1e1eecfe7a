// The shop: three tabs ("weapon": damage upgrades and ammunition; "suit": the five characters;
// "packs": the video coin offer), two dragged lists, and the in-run shop (the packs tab laid over a
// run whose revive offer found too few gems). Every purchase and reward refreshes the tiles and the top
// panel and saves at once.
#pragma once

#include <memory>
#include <string>

#include "data/weapon.h"
#include "engine/container.h"
#include "movie/movie.h"
#include "screens/drag_list.h"

namespace bw {

class MainPanel;
struct CharacterRow;

// What the in-run shop asks of the run, through the game's continuations: re-read the balances into
// the run's counters when it closes, and add the video coins through the run's coin counter (which
// writes the gold balance), with the amount from videoCoinReward().
inline constexpr const char* kRenewRunData = "RenewData";
inline constexpr const char* kRunAddVideoCoins = "AddVideoCoins";

class Shop : public Container {
public:
    // The newest shop, or null once it is gone.
    static Shop* inst;

    explicit Shop(const std::string& status = "weapon");
    ~Shop() override;

    // Shows the tab "weapon", "suit" or "packs".
    void SwapShop(const std::string& status);
    // Shows a character in the detail view.
    void SelectChar(const std::string& id);
    // Pays the video coin reward; `gameWindow` "game" for the in-run shop.
    void rewardComplete(const std::string& gameWindow = "shop");
    void dispose() override;

    const std::string& window() const { return window_; }

private:
    struct BuyOrder {
        Weapon weapon;
        bool damage;
    };

    void InitShop(const std::string& status);
    void on_close_bt();

    // Weapon tab (shop_weapons.cpp).
    void prepareWeaponTiles();
    void IniWeaponButtonText();
    void RenewWeapomDataButtons(bool saveAfter = true);
    void renewBadges();
    void bindBuy(const MoviePtr& button, BuyOrder order);
    void Buy(BuyOrder order);

    // Characters and the video offer (shop_characters.cpp).
    void prepareCharacters();
    void prepareVideoOffer();
    void renewTileBacks();
    // The detail view's texts for `row`, the ability line written but transparent.
    void showDetail(const CharacterRow& row);
    void on_small_icon();
    void on_bt1();
    void on_bt2();
    void OpenShopPacks();
    void on_Ads();

    MoviePtr shop, weapons, suit;
    std::shared_ptr<MainPanel> mainpanel_;
    std::string window_ = "weapon";
    int globalTik = 0;
    DragList weaponList_;
    DragList suitList_;
    std::string bt1Id_, bt2Id_;
};

}  // namespace bw
