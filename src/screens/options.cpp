/*
 * Builds a centred window over a dark veil, silences the sound manager while it is up, and routes
 * its four buttons. The two switches flip the game-wide flags, redraw their icons from those flags
 * and save straight away. Closing lifts the silence and then resumes a paused run or minigame
 * through its continuation. The menu button acts by the current window: it closes, switches to the
 * menu, or asks first when a run would be lost.
 */
#include "screens/options.h"

#include "chimebox/sound_manager.h"
#include "engine/image.h"
#include "movie/movie.h"
#include "screens/screen_kit.h"
#include "shell/button.h"
#include "shell/game.h"
#include "shell/popup.h"

namespace bw {

Options::Options() {
    addChild(modalVeil());
    options_ = Game::_menumovieCreator->createMovie("options_mc");
    options_->x = Game::GAME_WIDTH / 2.f;
    options_->y = Game::GAME_HEIGHT / 2.f;
    addChild(options_);
    auto close = childMovie(options_, "close_bt"), menu = childMovie(options_, "menu_bt");
    auto music = childMovie(options_, "music_bt"), sounds = childMovie(options_, "sounds_bt");
    for (auto& m : {close, menu, music, sounds}) m->goTo(0).stop();
    // on_menu_bt() has no branch for the cover, so the button is hidden there and the two switches
    // move down by 40.
    if (Game::window == "cover") {
        menu->visible = false;
        music->y += 40;
        sounds->y += 40;
    }
    bindButton(close, [this] { on_close_bt(); });
    bindButton(menu, [this] { on_menu_bt(); });
    bindButton(
        music, [this] { on_music_bt(); }, PressedLook::ChildFrame);
    bindButton(
        sounds, [this] { on_sounds_bt(); }, PressedLook::ChildFrame);
    if (Game::_sound) Game::_sound->handleSounds(true);
    renewIcons();
}

void Options::renewIcons() {
    for (auto [name, on] : {std::pair{"music_bt", Game::MUSIC}, std::pair{"sounds_bt", Game::SOUND}}) {
        auto sw = childMovie(options_, name);
        if (auto icon = sw->getChildByName("icon")) icon->visible = on;
        if (auto off = sw->getChildByName("icon_off")) off->visible = !on;
    }
}

void Options::liftMute() {
    // Undoes the handleSounds(true) of the constructor, so each way out of the overlay has to pass
    // through this call or its twin in the question's callback.
    if (Game::_sound) Game::_sound->handleSounds(false);
}

void Options::close() {
    // The parent may hold the last reference; without this one, removeFromParent() could destroy
    // the object before dispose() runs on it.
    auto keep = shared_from_this();
    removeFromParent();
    dispose();
}

void Options::on_music_bt() {
    Game::MUSIC = !Game::MUSIC;
    renewIcons();
    Game::inst->writeSO();
}

void Options::on_sounds_bt() {
    Game::SOUND = !Game::SOUND;
    renewIcons();
    Game::inst->writeSO();
}

void Options::on_close_bt() {
    // The silence ends before the click is requested and before a run or minigame picks up again.
    liftMute();
    Game::playSound("click");
    if (Game::window == "game")
        Game::inst->screens().runContinuation("PauseRun");
    else if (Game::window == "minigame")
        Game::inst->screens().runContinuation("PauseMinigame");
    close();
}

void Options::on_menu_bt() {
    Game::playSound("click");
    Game& game = *Game::inst;
    // A copy, because SwitchWindow() receives this name while the static it came from may change.
    const std::string window = Game::window;
    if (window == "menu") {
        liftMute();
        close();
    } else if (window == "shop" || window == "aciv" || window == "minigame") {
        liftMute();
        game.SwitchWindow(window, "menu");
    } else if (window == "game") {
        // The question is laid over the run and this overlay stays open beneath the decision. The
        // silence is lifted only in the callback, which captures nothing and so does not depend on
        // this object.
        ContainerPtr run = game.screens().slot("game");
        if (!run) return;
        run->addChild(std::make_shared<Popup>(
            "question",
            [] {
                if (Game::_sound) Game::_sound->handleSounds(false);
                Game::inst->SwitchWindow("game", "menu");
            },
            Game::GetString("_areYouSure")));
    }
}

}  // namespace bw
