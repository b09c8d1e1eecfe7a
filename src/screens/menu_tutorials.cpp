// The barman's four one-time steps: the street door, the shop (revealing its door), the bar game
// (revealing its door) and the gallery after the first boss. Each sets its flag when it starts.
#include "screens/menu.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"

namespace bw {

namespace {
constexpr double kAnswerShowsAfter = 0.5;
constexpr double kSlideAfter = 0.4;
}  // namespace

void Menu::openTutorSpeech() {
    // Only the idle barman's head holds the speech window: a turn he is in (a talk, a shot at the
    // window) ends first.
    stopBarmanTurn();
    Game::playSound("bar");
    menu->getChildByName("play")->visible = false;
    holdFrame(*head(), 1);
    openSpeechWindow();
    MoviePtr window = speechWindow();
    // Held open, with the first step's picture playing inside it.
    window->goTo("end").playChildrenOnly();
    if (auto c = window->getChildByName("close_dialog")) c->visible = false;
    MoviePtr close = childMovie(window, "close_bt");
    close->visible = true;
    close->goTo(0).stop();
    close->touchGroup = true;
    close->removeEventListeners(EventType::Touch);
    bindButton(close, [this] { on_close_bt(); });
    MoviePtr small = childMovie(window, "small");
    small->touchGroup = true;
    small->visible = false;
}

void Menu::addTutorText(const std::string& key, float x, float y) {
    MoviePtr window = speechWindow();
    auto text = fitText(240, 140, Game::GetString(key), Game::_font, kDialogTextSize);
    text->name = "txt";
    text->x = x;
    text->y = y;
    replaceText(*window, text);
}

void Menu::addAnswer(const std::string& key, float x, float y) {
    MoviePtr small = childMovie(speechWindow(), "small");
    auto text = fitText(105, 65, Game::GetString(key), Game::_font, kAnswerTextSize);
    text->name = "txt";
    text->x = x;
    text->y = y;
    replaceText(*small, text);
    small->goTo(0).stop();
    small->removeEventListeners(EventType::Touch);
    bindButton(small, [this] { on_close_bt(); });
    std::weak_ptr<DisplayObject> weak = small;
    tweens().delayedCall(
        kAnswerShowsAfter,
        [weak] {
            auto s = weak.lock();
            if (!s) return;
            s->visible = true;
            s->scaleX = s->scaleY = 1.3f;
            tweens().to(s, 0.5, TweenVars{.to = {{TweenProp::Scale, 1}}, .ease = Ease::BackOut});
        },
        weakSelf());
}

void Menu::ShowTutorial() {
    isTutor = true;
    showedTextTutor = false;
    Game::_data->tutorial.mm = true;
    openTutorSpeech();
    MoviePtr img = childMovie(speechWindow(), "img");
    // A barman's turn may have hidden the picture; when the shop step speaks on the same visit its
    // line keeps the window, and the picture's text stays out of sight under it.
    img->visible = !shopaftertext;
    std::weak_ptr<Menu> self = weakSelf();
    img->labelPassed.connect(LabelSignal::makeStep([self](const std::string& label) {
        auto menu = self.lock();
        if (!menu) return;
        MoviePtr img = childMovie(menu->speechWindow(), "img");
        if (!img) return;
        if (label == "text") {
            menu->showedTextTutor = true;
            MoviePtr hit = childMovie(img, "hit");
            if (!hit) return;
            auto text = fitText(240, 140, Game::GetString("_tutorial_menu"), Game::_font, kDialogTextSize);
            text->name = "txt";
            text->x = -15;
            text->y = -7;
            replaceText(*hit, text);
        } else if (label == "end") {
            img->goTo("start").play();
        }
    }));
    img->goTo("start").play();
}

void Menu::ShowTutorialShop() {
    Game::_data->tutorial.shop = true;
    shopaftertext = true;
    openTutorSpeech();
    addTutorText("_tutorial_openShop", 43, 33);
    childMovie(speechWindow(), "img")->visible = false;
    addAnswer("_tutorial_shopOk", 17, 14);
}

void Menu::ShowTutorialMinigame() {
    Game::_data->tutorial.mini = true;
    miniaftertext = true;
    openTutorSpeech();
    addTutorText("_tutorial_openMinigame", 43, 33);
    childMovie(speechWindow(), "img")->visible = false;
    addAnswer("_tutorial_miniOk", 17, 12);
}

void Menu::ShowTutorialAchiv() {
    Game::_data->tutorial.mmachiv = true;
    isTutor = true;
    showedTextTutor = true;
    openTutorSpeech();
    childMovie(speechWindow(), "img")->visible = false;
    addTutorText("_tutorial_achiv", 43, 33);
}

void Menu::on_close_bt() {
    Game::playSound("click");
    if (isTutor) {
        if (!showedTextTutor) {
            if (MoviePtr img = childMovie(speechWindow(), "img")) img->goTo("text").play();
        } else {
            BarmenStop();
        }
    }
    if (shopaftertext) {
        shopaftertext = false;
        if (MoviePtr w = speechWindow())
            if (auto txt = w->getChildByName("txt")) w->removeChild(txt.get());
        playReveal(3, &Menu::ShowTutShop);
    }
    if (miniaftertext) {
        miniaftertext = false;
        playReveal(2, &Menu::ShowMinGame);
    }
}

void Menu::BarmenStop() {
    menu->getChildByName("play")->visible = true;
    zombieBool = false;
    EndKillZombie();
}

void Menu::playReveal(int frame, void (Menu::*atEnd)()) {
    holdFrame(*man(), frame);
    std::weak_ptr<Menu> self = weakSelf();
    barman()->playLabelToFunc("start", "end", [self, atEnd](const MovieCallbackArg&) {
        if (auto menu = self.lock()) ((*menu).*atEnd)();
    });
    tweens().delayedCall(
        kSlideAfter, [] { Game::playSound("slide"); }, weakSelf());
}

void Menu::ShowTutShop() {
    menu->getChildByName("shop")->visible = true;
    BarmenStop();
}

void Menu::ShowMinGame() {
    menu->getChildByName("minigame")->visible = true;
    BarmenStop();
}

}  // namespace bw
