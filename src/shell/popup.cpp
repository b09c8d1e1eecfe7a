/*
 * Builds the whole dialog in the constructor from the menu library's panel, so
 * Game::_menumovieCreator must exist first. The status picks the icon and a default text, and
 * yesno decides whether the yes and no buttons work or are hidden. Each way out ends in
 * on_close_bt(), which removes and disposes the pop-up.
 */
#include "shell/popup.h"

#include "engine/image.h"
#include "engine/text_field.h"
#include "movie/movie.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

Popup::Popup(std::string status, std::function<void()> func, std::string text, bool yesno)
    : status_(std::move(status)), desc_text_(std::move(text)), yesno_(yesno) {
    Game::playSound("warning");
    if (yesno_) func_ = std::move(func);
    build();
}

void Popup::build() {
    // Touches on the veil stop here, so nothing under the pop-up can be reached.
    auto veil = std::make_shared<Quad>(float(Game::GAME_WIDTH), float(Game::GAME_HEIGHT), 0x000000);
    veil->alpha = 0.66f;
    addChild(veil);

    auto window = std::make_shared<Container>();
    window->name = "window";
    window->x = Game::GAME_WIDTH / 2.f;
    window->y = Game::GAME_HEIGHT / 2.f;
    addChild(window);
    std::shared_ptr<Movie> panel = Game::_menumovieCreator->createMovie("yes_no_mc");
    window->addChild(panel);

    // The panel must contain all four names as movies, since each is dereferenced below.
    auto child = [&](const char* n) { return std::dynamic_pointer_cast<Movie>(panel->getChildByName(n)); };
    auto yes = child("yes_bt"), no = child("no_bt"), close = child("close_bt"), icon = child("icon");
    if (yesno_) {
        bindButton(yes, [this] { on_yes_bt(); });
        bindButton(no, [this] { on_no_bt(); });
    } else {
        yes->visible = false;
        no->visible = false;
    }
    for (auto& m : {yes, no, icon, close}) m->goTo(0).stop();
    close->touchGroup = true;
    bindButton(close, [this] { on_close_bt(); });

    // An unknown status keeps icon frame 0 and the text as passed. A known one fills in its
    // default only when the caller's text is empty.
    int frame = 0;
    if (status_ == "gold") {
        frame = 0;
        if (desc_text_.empty()) desc_text_ = Game::GetString("_noGold");
    } else if (status_ == "gem") {
        frame = 1;
        if (desc_text_.empty()) desc_text_ = Game::GetString("_noGems");
    } else if (status_ == "error") {
        frame = 2;
        if (desc_text_.empty()) desc_text_ = Game::GetString("_error");
    } else if (status_ == "question") {
        frame = 3;
        if (desc_text_.empty()) desc_text_ = questionText_;
    }
    icon->goTo(frame);

    auto message = std::make_shared<TextField>(360, 104, desc_text_, Game::_font, 40, 0x411100);
    message->x = -184;
    message->y = -75;
    message->setAutoScale(true);
    // The message is added above the panel's own children, so it must not catch touches meant for
    // them.
    message->touchable = false;
    panel->addChild(message);
    auto label = [&](Movie& button, const std::string& key, std::uint32_t colour) {
        auto t = std::make_shared<TextField>(163, 45, Game::GetString(key), Game::_font, 40, colour);
        t->x = 9;
        t->y = 10;
        t->setAutoScale(true);
        button.addChild(t);
    };
    // Both labels are added even without yesno; they stay unseen as children of hidden buttons.
    label(*yes, "_yes", 0x004100);
    label(*no, "_no", 0x411100);
}

void Popup::on_close_bt() {
    if (Game::inst) Game::inst->main().platform().app.debugLine("CLOSE _BTN");
    Game::playSound("click");
    // The parent may hold the last reference, so this one keeps the object alive until dispose()
    // has returned.
    auto keep = shared_from_this();
    removeFromParent();
    dispose();
}

void Popup::on_yes_bt() {
    // The action may itself close the pop-up; the reference keeps func_ and the call after it
    // valid.
    auto keep = shared_from_this();
    if (func_) func_();
    on_close_bt();
}

void Popup::on_no_bt() { on_close_bt(); }

}  // namespace bw
