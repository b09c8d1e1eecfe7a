/*
 * Runs the title screen: init starts the animation and its timed sounds when the screen first
 * reaches the stage, and buildButtons adds the controls once the opening has played for a while.
 * The buttons lead to the game or menu, to outside links, or to the language, about and options
 * layers laid over the screen. The language and about layers are plain containers whose handlers
 * hold them weakly and close them by taking them off their parent. Outside links go through
 * openLink, which keeps a failure from reaching the button handlers.
 */
#include "screens/cover.h"

#include <algorithm>
#include <vector>

#include <fmt/format.h>

#include <algorithm>

#include "brasswick/settings.h"
#include "engine/image.h"
#include "engine/text_field.h"
#include "engine/tweener.h"
#include "movie/movie.h"
#include "screens/options.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/main.h"

namespace bw {

namespace {

constexpr double kButtonsAfter = 2.3;
// People behind the game, one a line.
constexpr const char* kCredits =
    "Design and code: the Brasswick team\nArt: the Brasswick team\nMusic and sound: the Brasswick team";

// Percent-encodes byte by byte, keeping letters, digits and four marks. A colon becomes %3A, and a
// two-byte UTF-8 letter becomes two escapes.
std::string urlEncode(const std::string& s) {
    std::string out;
    // Unsigned on purpose: isalnum is undefined for negative values, which bytes from 0x80 up can
    // be as plain char.
    for (unsigned char c : s) {
        if (std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~')
            out += char(c);
        else
            out += fmt::format("%{:02X}", c);
    }
    return out;
}

}  // namespace

Cover::Cover() {
    name = "cover";
    addEventListener(EventType::AddedToStage, [this](Event&) {
        if (!built_) init();
    });
}

void Cover::init() {
    built_ = true;
    Game& game = *Game::inst;
    game.showLoading(1);
    if (game.showInterstAdsAfterLoadingComplete) {
        // Cleared whether or not the ad follows, so a request that comes with fewer than four
        // plays is dropped, not kept for later.
        game.showInterstAdsAfterLoadingComplete = false;
        if (Game::_data->countPlay >= 4) game.doAds("showHomeAds");
    }
    movie = Game::_covermovieCreator->createMovie("maine_animation_mc");
    movie->x = Game::GAME_WIDTH / 2.f;
    movie->y = float(Main::inst->movedY / 2);
    addChild(movie);
    // The part from "start" to "begin" plays once, then "begin" to "end" repeats.
    movie->playThenLoop("start", "begin", "begin", "end");

    Game::playSound("cover");
    auto self = weak_from_this();
    tweens().delayedCall(
        1, [] { Game::playSound("z_bar"); }, self);
    for (double t : {2.0, 2.5, 2.75})
        tweens().delayedCall(
            t, [] { Game::playSound("rico"); }, self);
    tweens().delayedCall(
        kButtonsAfter, [this] { buildButtons(); }, self);
}

void Cover::buildButtons() {
    const float W = float(Game::GAME_WIDTH), H = float(Game::GAME_HEIGHT);
    auto play = std::make_shared<Quad>(250, 250, 0xFFFFFF);
    // The quad only catches touches; it lies invisible at the middle of the bottom edge.
    play->alpha = 0;
    play->name = "play";
    play->x = W / 2 - 125;
    play->y = H - 250;
    addChild(play);
    bindButton(
        play, [this] { on_play(); }, PressedLook::None);

    lang_ = Game::_covermovieCreator->createMovie("language_mc");
    lang_->name = "lang";
    // A stored code without a table has no flag of its own: the button keeps its first.
    const std::string& code = Game::inst->language;
    const bool hasFlag =
        std::find(std::begin(kLanguages), std::end(kLanguages), code) != std::end(kLanguages);
    lang_->goTo(hasFlag ? MoviePosition(code) : MoviePosition(0)).stop();
    auto fb = Game::_covermovieCreator->createMovie("facebook_bt_mc");
    fb->name = "fb";
    auto about = Game::_covermovieCreator->createMovie("about_bt_mc");
    about->name = "about";
    auto opt = Game::_covermovieCreator->createMovie("menu_bt_mc");
    opt->name = "opt";

    lang_->x = W - 104;
    // The row is laid out from right to left by measured widths with 7 points between, so each
    // button needs the x of the one before it.
    fb->x = lang_->x - 7 - fb->getBounds(fb.get()).width;
    about->x = fb->x - 7 - about->getBounds(about.get()).width;
    double delay = 0;
    for (auto& m : {lang_, fb, about}) {
        m->y = H + 200;
        addChild(m);
        // The three rise from below the screen one after another, at 0, 0.15 and 0.3 s.
        tweens().to(m, 0.3, TweenVars{.to = {{TweenProp::Y, H - 90}}, .ease = Ease::BackOut, .delay = delay});
        delay += 0.15;
    }
    opt->x = W - 104;
    opt->y = -200;
    addChild(opt);
    tweens().to(opt, 0.3, TweenVars{.to = {{TweenProp::Y, 10}}, .ease = Ease::BackOut});
    // lang_ is left out because frame 0 would replace the flag chosen above.
    for (auto& m : {fb, about, opt}) m->goTo(0).stop();

    bindButton(
        lang_, [this] { on_lang(); }, PressedLook::None);
    bindButton(fb, [this] { on_fb(); });
    bindButton(about, [this] { on_about(); });
    bindButton(opt, [this] { on_opt(); });
}

void Cover::on_play() {
    Game::playSound("machinegun_ready");
    // Until tutorial.first is set, play goes straight into the game; after that it goes to the
    // menu.
    if (!Game::_data->tutorial.first)
        Game::inst->SwitchWindow("cover", "game");
    else
        Game::inst->SwitchWindow("cover", "menu");
}

void Cover::on_lang() {
    Game::playSound("click");
    showLanguages();
}

void Cover::on_fb() { openLink(settings::kSocialUrl); }

void Cover::on_about() {
    Game::playSound("click");
    showAbout();
}

void Cover::on_opt() {
    Game::playSound("click");
    addChild(std::make_shared<Options>());
}

// An exception from the platform is written to the debug log and goes no further, so the screen
// carries on without the page.
void Cover::openLink(const std::string& url) {
    try {
        Main::inst->platform().app.openUrl(url);
    } catch (const std::exception& e) {
        Main::inst->platform().app.debugLine(std::string("openUrl error: ") + e.what());
    }
}

// Lays thirteen flags out five to a row over a veil. The loop takes that many codes from
// kLanguages, so the table must hold at least thirteen.
void Cover::showLanguages() {
    const float W = float(Game::GAME_WIDTH), H = float(Game::GAME_HEIGHT);
    auto layer = std::make_shared<Container>();
    layer->name = "langSelect_window";
    layer->addChild(modalVeil());
    // The grid stands on a board over the logo, with the close button at the board's top right corner.
    auto board = Game::_covermovieCreator->library().createImage("lang_board");
    board->x = W / 2;
    board->y = H / 2;
    board->name = "board";
    board->touchable = false;
    layer->addChild(board);
    for (int i = 0; i < 13; ++i) {
        auto flag = Game::_covermovieCreator->createMovie("language_mc");
        flag->goTo(kLanguages[i]).stop();
        flag->name = kLanguages[i];
        int row = i / 5;
        int column = i % 5 + (row == 2 ? 1 : 0);  // the short last row is centred
        // For i = 11: row 2, column 1 + 1 = 2, so x is W / 2 - 55 and y is H / 2 + 75.
        flag->x = W / 2 - 275 + 110.f * float(column);
        flag->y = H / 2 - 165 + 110.f * float(row) + 20;
        flag->touchGroup = true;
        // Copied, since the handler runs long after this loop has ended.
        std::string code = kLanguages[i];
        bindButton(
            flag, [this, code] { pickLanguage(code); }, PressedLook::None);
        layer->addChild(flag);
    }
    auto close = Game::_menumovieCreator->createMovie("close_tutorial_bt_mc");
    close->name = "close_lang_bt";
    close->scaleX = close->scaleY = 0.66f;
    close->x = W / 2 + 275;
    close->y = H / 2 - 215;
    close->goTo(0).stop();
    // The layer owns the close button and its handler, so a strong pointer here would keep the
    // layer alive after it is removed.
    std::weak_ptr<DisplayObject> weakLayer = layer;
    bindButton(close, [weakLayer] {
        Game::playSound("click");
        if (auto l = weakLayer.lock()) l->removeFromParent();
    });
    layer->addChild(close);
    auto help =
        std::make_shared<TextField>(600, 100, Game::GetString("_helpTranslate"), Game::_font, 29, 0xDDDDDD);
    help->setAlign(platform::HAlign::Left, platform::VAlign::Center);
    help->setAutoScale(true);
    help->x = 5;
    help->y = H - 105;
    help->touchable = false;
    layer->addChild(help);
    addChild(layer);
}

void Cover::pickLanguage(const std::string& code) {
    Game::playSound("click");
    // Set first, so that loadLang runs with the new choice in place.
    Game::inst->language = code;
    Game::inst->loadLang();
    if (lang_) lang_->goTo(code).stop();
    // Comes last because code refers to the string held by the flag's handler, and this layer owns
    // the flag.
    if (auto layer = getChildByName("langSelect_window")) layer->removeFromParent();
}

void Cover::showAbout() {
    auto layer = std::make_shared<Container>();
    layer->name = "about_window";
    layer->addChild(modalVeil());
    auto window = Game::_covermovieCreator->createMovie("about_window_mc");
    window->x = float(480 + Main::inst->mX);
    window->y = float(280 + Main::inst->movedY / 2);
    layer->addChild(window);

    auto text = [&](const std::string& s, float top, float height) {
        auto t = std::make_shared<TextField>(420, height, s, "rustler", 23, 0x000000);
        t->x = -210;
        t->y = top;
        t->touchable = false;
        t->setAutoScale(true);
        window->addChild(t);
    };
    text("game by:", -200, 30);
    // Without the texture, the window simply has neither logo nor studio link.
    if (TexturePtr logo = Game::assets().getTexture("velloria")) {
        auto image = std::make_shared<Image>(logo);
        image->name = "velloria";
        image->x = -image->width() / 2;
        image->y = -180;
        window->addChild(image);
        bindButton(
            image, [this] { openLink(settings::kStudioUrl); }, PressedLook::Glow);
    }
    text(fmt::format("{}\nver.{}", kCredits, Game::_version), -40, 130);

    struct AboutButton {
        const char* name;
        const char* label;
    };
    const AboutButton buttons[] = {
        {"contact_bt", "contact us"}, {"privacy_bt", "privacy policy"}, {"concent_bt", "Consent Form"}};
    // Decides whether the consent button is shown.
    bool eea = Game::inst->returnEuUser();
    std::vector<std::shared_ptr<TextField>> labels;
    for (int i = 0; i < 3; ++i) {
        auto b = Game::_covermovieCreator->createMovie("about_window_bt_mc");
        b->name = buttons[i].name;
        // With all three shown they stand at -120, 0 and 120. With the third hidden the other two
        // shift by 54 to -66 and 54, nearer the middle of the window.
        b->x = -120.f + 120.f * i + (eea ? 0.f : 54.f);
        b->y = 150;
        b->goTo(0).stop();
        auto label = std::make_shared<TextField>(110, 40, buttons[i].label, "rustler", 23, 0x000000);
        label->x = -55;
        label->y = -20;
        label->setAutoScale(true);
        label->touchable = false;
        b->addChild(label);
        window->addChild(b);
        // Hidden but still created, so the lookup by name further down finds it in both cases.
        if (i == 2 && !eea) b->visible = false;
        // A hidden label is left out, so that it cannot shrink the ones on show.
        if (b->visible) labels.push_back(label);
    }
    // The buttons of the row read at one size: each label takes the size of the one that shrank most.
    float size = 23;
    // Fitted sizes of 23, 19 and 21 would give 19 to all three; the start value of 23 is the upper
    // limit.
    for (auto& label : labels) size = std::min(size, label->fittedSize(Main::inst->textContext()));
    for (auto& label : labels) label->setFontSize(size);
    bindButton(window->getChildByName("contact_bt"), [this] {
        std::string subject = fmt::format(
            "Brasswick:{}:{}", platform::kindName(Main::inst->platform().app.kind()), Game::_version);
        // Only the subject is encoded, as its colons and any spaces would not otherwise be plain
        // text in the link. The body is left empty for the player to fill in.
        openLink(fmt::format("mailto:{}?subject={}&body=", settings::kSupportMail, urlEncode(subject)));
    });
    bindButton(window->getChildByName("privacy_bt"), [this] { openLink(settings::kPrivacyUrl); });
    bindButton(window->getChildByName("concent_bt"), [] {
        Game::playSound("click");
        Game::inst->doAds("showConsentForm");
    });
    if (auto close = std::dynamic_pointer_cast<Movie>(window->getChildByName("close_bt"))) {
        close->goTo(0).stop();
        // Weak for the same reason as in the language window: the layer owns this handler.
        std::weak_ptr<DisplayObject> weakLayer = layer;
        bindButton(close, [weakLayer] {
            if (auto l = weakLayer.lock()) l->removeFromParent();
        });
    }
    addChild(layer);
}

}  // namespace bw
