// The news window: it offers the fifth character, bought with rings, and leads to its shop tile.
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "screens/shop.h"
#include "shell/button.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr float kPriceTurn = -0.1f;
}

void Menu::showNewsWindow() {
    // The flag is set ahead of the duplicate check, so a call that finds the window already open
    // still marks the news as shown.
    Game::_data->tutorial.feb2019hero = true;
    if (getChildByName("news_window")) return;
    ModalWindow w = makeModalWindow("news_window", "news_window_mc");
    addChild(w.root);
    // The handlers below live on buttons under the root, so they hold it weakly; a strong pointer
    // there would make the window own itself and never be freed.
    std::weak_ptr<Container> root = w.root;
    MoviePtr show = childMovie(w.movie, "bt"), close = childMovie(w.movie, "close_bt");
    for (auto& b : {show, close}) b->goTo(0).stop();
    auto label = fitText(180, 48, Game::GetString("_show"), Game::_font, 34, 0xFFFFFF);
    label->scaleX = -1;  // the button is drawn mirrored
    // Mirrored, the 180-wide field runs leftwards from its x, so 90 makes it span from 90 down to
    // -90 on the button.
    label->x = 90;
    label->y = -26;
    show->addChild(label);
    auto title = fitText(440, 50, Game::GetString("_newsTitle"), Game::_font, 40);
    title->x = -220;
    title->y = -196;
    w.movie->addChild(title);
    const CharacterRow* row = Game::_data->ReturnCharById(kRingCharacter);
    if (MoviePtr iks = childMovie(w.movie, "ring/iks"); iks && row) {
        auto price = fitText(120, 60, std::to_string(row->cost.p), "purple_font_1", 50, 0xFFFFFF);
        price->setWrap(false);
        price->x = -60;
        price->y = -30;
        price->setRotation(kPriceTurn);
        iks->addChild(price);
    }
    // The tab and the character are chosen after the switch, because only then is `Shop::inst`
    // expected to be set; if it is still null the switch alone stands.
    bindButton(show, [root] {
        if (auto r = root.lock()) r->removeFromParent();
        Game::inst->SwitchWindow("menu", "shop");
        if (Shop::inst) {
            Shop::inst->SwapShop("suit");
            Shop::inst->SelectChar(std::string(kRingCharacter));
        }
    });
    bindButton(close, [this, root] {
        if (auto r = root.lock()) r->removeFromParent();
        // Cleared before the request goes out, so one setting of the flag asks for the rating at
        // most once.
        if (rateAfterNews) {
            rateAfterNews = false;
            Game::inst->doAds("showRate");
        }
    });
}

}  // namespace bw
